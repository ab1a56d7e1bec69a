# What the kernel is handed, read from the qemu-i386 -strace log.
. "$TOP/tests/lib.sh"
cat > calls.c <<'C'
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
int main(void)
{
    struct sockaddr sa = { AF_INET, {0} };
    int fd = open("/dev/null", O_RDONLY), s;
    mmap(0, 4096, PROT_READ, MAP_PRIVATE, fd, 8192);
    mmap(0, 4096, PROT_READ, MAP_PRIVATE, fd, 4095);
    open("/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0640);
    s = socket(AF_INET, SOCK_DGRAM, 0);
    bind(s, &sa, sizeof sa);
    return 0;
}
C
build calls calls.c
strace_run calls.log "$TMP/calls"
check_log "open adds O_LARGEFILE" calls.log '^[0-9]+ open\("/dev/null",O_RDONLY\|O_LARGEFILE\) = 3$'
check_log "open passes the mode" calls.log '^[0-9]+ open\("/dev/null",O_WRONLY\|O_APPEND\|O_CREAT\|O_LARGEFILE,0640\)'
check_log "mmap: the offset in 4096-byte units" calls.log '^[0-9]+ mmap2\(NULL,4096,PROT_READ,MAP_PRIVATE,3,0x2\)'
check_eq "mmap: a bad offset makes no call" "$(grep -c mmap2 calls.log)" 1
check_log "socket call" calls.log '^[0-9]+ SOCKET\(PF_INET,SOCK_DGRAM,IPPROTO_IP\) = 5$'
check_log "bind: number 2 and its three words" calls.log '^[0-9]+ BIND\(5,\{sin_family=AF_INET,.*\}, 16,\) = 0$'
# pselect: the kernel gets a copy of the time (the caller's stays as it was)
# and, always, the address of the mask's record as its sixth word.
cat > wait.c <<'C'
#include <signal.h>
#include <stdio.h>
#include <sys/select.h>
int main(void)
{
    struct timespec t = { 0, 1000 };
    sigset_t mask = 1UL << (SIGUSR1 - 1);
    printf("%lu\n", (unsigned long)&t);
    pselect(0, 0, 0, 0, &t, &mask);
    pselect(0, 0, 0, 0, &t, 0);
    return 0;
}
C
build wait wait.c
strace_run wait.log "$TMP/wait"
caller=$(cat wait.log.out)
check_eq "pselect6 twice" "$(grep -Ec '^[0-9]+ pselect6\(0,0,0,0,[1-9][0-9]*,[1-9][0-9]*\) = 0$' wait.log)" 2
check_nolog "pselect6: not the caller's time" wait.log "pselect6\\(0,0,0,0,$caller,"
check_done syscalls.sh
