# What getentropy asks of the kernel, read from the qemu-i386 -strace log:
# the buffer and its length with no flags (a wait for the source, never a
# read that may fail for want of it), and nothing for a length past the
# most it gives.
. "$TOP/tests/lib.sh"
cat > entropy.c <<'C'
#include <unistd.h>
int main(void)
{
    char buf[300];
    getentropy(buf, 16);
    getentropy(buf, 256);
    getentropy(buf, 257);
    return 0;
}
C
build entropy entropy.c
strace_run entropy.log "$TMP/entropy"
check_log "getentropy: flags 0" entropy.log '^[0-9]+ getrandom\(0x[0-9a-f]+,16,0\) = 16$'
check_log "getentropy: the most at once" entropy.log '^[0-9]+ getrandom\(0x[0-9a-f]+,256,0\) = 256$'
check_eq "getentropy: nothing asked past the most" "$(grep -c getrandom entropy.log)" 2
check_done random.sh
