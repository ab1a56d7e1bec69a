# What the wrappers hand the kernel, read from the qemu-i386 -strace log.
. "$TOP/tests/lib.sh"
cat > wrapped.c <<'C'
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <tern.h>
#include <unistd.h>
static void on_alarm(int sig) { (void)sig; }
int main(void)
{
    struct statfs s;
    struct rusage ru;
    struct sigaction sa;
    struct itimerval every = { { 0, 100000 }, { 0, 100000 } }, off;
    char buf[256];
    int st, fd = open(".", O_RDONLY);
    pid_t pid;
    DIR *d;
    statfs(".", &s);
    fstatfs(fd, &s);
    lseek(fd, 0x100000002LL, SEEK_SET);
    lseek(fd, -2, SEEK_CUR);
    pid = fork();
    if (pid == 0)
        _exit(1);
    waitpid(pid, &st, 0);
    wait(&st);
    wait3(&st, WNOHANG, &ru);
    setpgrp();
    getpgrp();
    umount("/no/such/mount");
    isatty(0);
    sbrk(10);
    sbrk(10);
    getcwd(buf, sizeof buf);
    gethostname(buf, sizeof buf);
    getpriority(PRIO_PROCESS, 0);
    mkdir("wrapped.dir", 0700);
    d = opendir("wrapped.dir");
    while (readdir(d))
        ;
    readdir(d);
    closedir(d);
    rmdir("wrapped.dir");
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_alarm;
    raw_sigaction(SIGALRM, &sa, 0);
    memset(&off, 0, sizeof off);
    setitimer(ITIMER_REAL, &every, 0);
    usleep(350000);
    setitimer(ITIMER_REAL, &off, 0);
    setegid(4321);      /* last: the process may lose its rights */
    seteuid(4321);
    return 0;
}
C
build wrapped wrapped.c
strace_run wrapped.log "$TMP/wrapped"
check_log "statfs hands the record size 84" wrapped.log '^[0-9]+ statfs64\("\.",0x0*54\) = 0$'
check_log "fstatfs hands the record size 84" wrapped.log '^[0-9]+ fstatfs64\(3,0x0*54\) = 0$'
check_log "lseek: high word, then low word" wrapped.log '^[0-9]+ _llseek\(3,1,2,0x[0-9a-f]+,SEEK_SET\) = 0$'
check_log "lseek: a negative offset's words" wrapped.log '^[0-9]+ _llseek\(3,4294967295,4294967294,0x[0-9a-f]+,SEEK_CUR\) = 0$'
check_log "waitpid: wait4 without a usage record" wrapped.log '^[0-9]+ wait4\([1-9][0-9]*,[0-9]+,0,0[,)]'
check_log "wait: any child, no options" wrapped.log '^[0-9]+ wait4\(-1,[0-9]+,0,0[,)]'
check_log "wait3: any child, a usage record" wrapped.log '^[0-9]+ wait4\(-1,[0-9]+,1,[1-9][0-9]*[,)]'
check_log "setpgrp" wrapped.log '^[0-9]+ setpgid\(0,0\) = 0$'
check_log "getpgrp" wrapped.log '^[0-9]+ getpgid\(0\) = '
check_log "umount: no flags" wrapped.log '^[0-9]+ umount2\("/no/such/mount",0\)'
check_log "seteuid leaves the real id" wrapped.log '^[0-9]+ setreuid32\(4294967295,4321\)'
check_log "setegid leaves the real id" wrapped.log '^[0-9]+ setregid32\(-1,4321[,)]'
check_log "isatty asks for the foreground process group" wrapped.log '^[0-9]+ ioctl\(0,TIOCGPGRP,0x[0-9a-f]+\)'
check_eq "sbrk asks for the break once" "$(grep -Ec '^[0-9]+ brk\(NULL\)' wrapped.log)" 1
check_eq "two sbrk: three break calls" "$(grep -Ec '^[0-9]+ brk\(' wrapped.log)" 3
check_log "getcwd: the caller's buffer and size" wrapped.log '^[0-9]+ getcwd\(0x[0-9a-f]+,256\) = [0-9]+$'
check_eq "gethostname: one uname" "$(grep -Ec '^[0-9]+ uname\(' wrapped.log)" 1
check_log "getpriority" wrapped.log '^[0-9]+ getpriority\(0,0\) = [0-9]+$'
check_log "opendir opens a directory" wrapped.log '^[0-9]+ open\("wrapped.dir",O_RDONLY\|O_DIRECTORY\|O_LARGEFILE\) = 4$'
check_log "readdir: 4140 bytes at a time" wrapped.log '^[0-9]+ getdents64\(4,0x[0-9a-f]+,4140\) = [1-9][0-9]*$'
check_eq "readdir after the end asks again" "$(grep -Ec '^[0-9]+ getdents64\(4,0x[0-9a-f]+,4140\) = 0$' wrapped.log)" 2
check_log "closedir" wrapped.log '^[0-9]+ close\(4\) = 0$'
# usleep: one record, handed as both request and remainder, on every resumption
grep -E '^[0-9]+ nanosleep\(' wrapped.log > nanosleep.log
check "usleep was interrupted and resumed" [ "$(wc -l < nanosleep.log)" -ge 3 ]
check_eq "usleep: one record throughout" "$(sed -E 's/^[0-9]+ nanosleep\(([0-9]+),([0-9]+),.*/\1 \2/' nanosleep.log | sort -u | wc -l)" 1
check_log "usleep: the same record for both" nanosleep.log '^[0-9]+ nanosleep\(([0-9]+),\1,'
check_done wrappers.sh
