# The *at calls and the waits as the kernel sees them: openat opens for
# large files, faccessat is the call that takes flags, fchmodat looks
# before it refuses a link, futimens has no path.
. "$TOP/tests/lib.sh"
cat > at_calls.c <<'C'
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
int main(void)
{
    close(openat(AT_FDCWD, "/dev/null", O_RDONLY));
    faccessat(AT_FDCWD, "/dev/null", R_OK, AT_EACCESS);
    fchmodat(AT_FDCWD, "at_calls.missing", 0600, 0);
    fchmodat(AT_FDCWD, "at_calls.missing", 0600, AT_SYMLINK_NOFOLLOW);
    futimens(99, 0);
    return 0;
}
C
build at_calls at_calls.c
strace_run at_calls.log "$TMP/at_calls"
check_log "openat: a large-file open" at_calls.log '^[0-9]+ openat\(AT_FDCWD,"/dev/null",O_RDONLY\|O_LARGEFILE\) = 3$'
check_log "faccessat: the call with flags" at_calls.log '^[0-9]+ faccessat2\(AT_FDCWD,"/dev/null",R_OK,AT_EACCESS\) = 0$'
# (the emulator prints a fourth word, which this call does not take)
check_log "fchmodat: straight to the kernel" at_calls.log '^[0-9]+ fchmodat\(AT_FDCWD,"at_calls\.missing",0600(,[^)]*)?\) = -1 errno=2 '
check_log "with AT_SYMLINK_NOFOLLOW: a look first" at_calls.log '^[0-9]+ fstatat64\(AT_FDCWD,"at_calls\.missing",0x[0-9a-f]+,AT_SYMLINK_NOFOLLOW\) = -1 errno=2 '
check_eq "and nothing more when that fails" "$(grep -c 'fchmodat(' at_calls.log)" 1
check_log "futimens: no path" at_calls.log '^[0-9]+ utimensat\(99,NULL,NULL,0\) = -1 errno=9 '
check_done at.sh
