/* The kernel-call wrappers against the real kernel: sleeping cut short by
   signals, the program break, names copied whole or not at all, the working
   directory, terminals, 64-bit seeks, waiting, process groups, priorities,
   effective identities and file-system statistics. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <tern.h>
#include <unistd.h>
#include "check.h"

/* The array size is -1 unless struct statfs is exactly 84 bytes, so a different layout fails to
   compile. */
typedef char statfs_is_the_kernels_84_bytes[sizeof(struct statfs) == 84 ? 1 : -1];

static const char path[] = "wrappers.tmp";

/* Volatile because the signal handler changes it while the main flow reads it. */
static volatile int alarms;
static void on_alarm(int sig)
{
    (void)sig;
    alarms++;
}

/* SIGALRM to on_alarm without SA_RESTART, so that a sleep is cut short. No
   restorer: the kernel (and qemu) supply the return code themselves. */
static void catch_alarms(void)
{
    struct sigaction sa;
    /* Zeroing leaves sa_flags at 0, so SA_RESTART is not set and the signal mask is empty. */
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_alarm;
    raw_sigaction(SIGALRM, &sa, 0);
}

/* Splits microseconds into seconds and microseconds, e.g. 1500000 becomes 1 s and 500000 µs. An
   interval of 0 makes it fire once, and timer(0, 0) disarms it. */
static void timer(long first_us, long every_us)
{
    struct itimerval it;
    it.it_value.tv_sec = first_us / 1000000;
    it.it_value.tv_usec = first_us % 1000000;
    it.it_interval.tv_sec = every_us / 1000000;
    it.it_interval.tv_usec = every_us % 1000000;
    setitimer(ITIMER_REAL, &it, 0);
}

static long long now_us(void)
{
    struct timeval tv;
    gettimeofday(&tv, 0);
    return tv.tv_sec * 1000000LL + tv.tv_usec;
}

static void sleeping(void)
{
    long long t0;
    int r;
    catch_alarms();
    timer(1500000, 0);
    /* After 1.5 s of the 5, 3.5 s remain. The fraction is dropped, so sleep returns 3. */
    CHECK_INT("sleep(5) cut short after 1.5 s: 3 whole seconds left", sleep(5), 3);
    CHECK_INT("one alarm", alarms, 1);
    timer(500000, 0);
    CHECK_INT("sleep(1) cut short with 0.5 s left: 0", sleep(1), 0);
    CHECK_INT("sleep(0)", sleep(0), 0);
    /* past the kernel's INT_MAX seconds, cut short in its first piece */
    timer(500000, 0);
    /* The count is past INT_MAX. After 0.5 s, 2^31 + 4.5 s remain, and the whole seconds give
       0x80000004. */
    CHECK_INT("sleep(2^31 + 5) cut short after 0.5 s", sleep(0x80000005U), 0x80000004U);

    /* usleep sleeps on through an alarm every 0.2 s: 1.2 s in all, not
       the 0.2 s of its microseconds alone nor the 1 s of its seconds */
    alarms = 0;
    errno = 1234;
    /* The first alarm comes at 0.2 s and then one every 0.2 s. The timer is disarmed before the
       checks so no later alarm reaches other tests. */
    timer(200000, 200000);
    t0 = now_us();
    r = usleep(1200000);
    t0 = now_us() - t0;
    timer(0, 0);
    CHECK_INT("usleep through signals", r, 0);
    CHECK("usleep slept 1.2 s in all", t0 >= 1200000);
    CHECK("usleep was interrupted", alarms >= 3);
    CHECK_INT("usleep: errno as before", errno, 1234);
    CHECK_INT("usleep(0)", usleep(0), 0);
}

/* Runs in a child whose library has not seen the break yet. */
static void the_break(void)
{
    char *b0 = raw_brk(0), *base, *p, *q;
    CHECK("an unaligned break", raw_brk(b0 + 37) == b0 + 37);
    base = sbrk(0);
    /* The rounding goes up to a multiple of 32, e.g. a break of 0x1025 becomes 0x1040. */
    CHECK("sbrk(0) rounds the break up to 32", base == (char *)(((unsigned long)b0 + 37 + 31) & ~31UL));
    CHECK("sbrk(0) moved the kernel's break there", raw_brk(0) == base);
    p = sbrk(10);
    q = sbrk(10);
    CHECK("sbrk(10) starts at the break", p == base);
    /* Each start is rounded up to 32, but the break itself ends exactly 10 bytes past q. */
    CHECK("two sbrk(10): 32 bytes apart", q == p + 32);
    CHECK("break after the second sbrk(10)", raw_brk(0) == q + 10);
    memset(p, 1, 10);
    memset(q, 2, 10);
    CHECK("the areas are memory", p[9] == 1 && q[0] == 2);
    /* The old break q + 10, rounded up, is q + 32. Shrinking from there by 20 leaves the kernel's
       break at q + 12. */
    CHECK("sbrk(-20) gives the old break rounded up", sbrk(-20) == q + 32);
    CHECK("sbrk(-20) shrank the break", raw_brk(0) == q + 12);

    CHECK_INT("brk", brk(q + 4096), 0);
    CHECK("brk moved the break", raw_brk(0) == q + 4096);
    errno = 1234;
    /* A refused brk must return -1 without touching errno or the recorded break. */
    CHECK_INT("brk below the heap is refused", brk((void *)0x10000), -1);
    CHECK_INT("brk refused: errno untouched", errno, 1234);
    CHECK("brk refused: break kept", raw_brk(0) == q + 4096);
    CHECK("sbrk after a refused brk goes on from the last break", sbrk(0) == q + 4096);
    /* a shrink below the heap's start that the kernel refuses is a failure */
    CHECK("sbrk(1 MiB)", sbrk(1 << 20) == q + 4096);
    errno = 0;
    /* From q + 4096 + 1 MiB, going back 3 MiB falls below where the heap starts. The kernel
       refuses it, and sbrk reports ENOMEM. */
    CHECK("sbrk(-3 MiB) refused: ENOMEM", sbrk(-(3 << 20)) == (void *)-1 && errno == ENOMEM);
    CHECK("the break stays", raw_brk(0) == q + 4096 + (1 << 20));
}

static void names(void)
{
    struct utsname u;
    char buf[80];
    unsigned int i, j, len;
    int untouched;
    /* Both functions are run through the same loop, each paired with the uname field it must
       reproduce. */
    static int (*const fns[2])(char *, size_t) = { gethostname, getdomainname };
    const char *fields[2];
    CHECK_INT("uname", uname(&u), 0);
    fields[0] = u.nodename;
    fields[1] = u.domainname;
    for (i = 0; i < 2; i++) {
        len = strlen(fields[i]);
        memset(buf, 'x', sizeof buf);
        /* len + 1 bytes leaves exactly enough room for the terminator. */
        CHECK_INT("size len + 1 fits", fns[i](buf, len + 1), 0);
        CHECK_STR("the whole name", buf, fields[i]);
        CHECK("nothing written past the NUL", buf[len + 1] == 'x');
        memset(buf, 'x', sizeof buf);
        errno = 0;
        CHECK_INT("size len is too small", fns[i](buf, len), -1);
        CHECK_INT("too small: EINVAL", errno, EINVAL);
        untouched = 1;
        for (j = 0; j < sizeof buf; j++)
            untouched &= buf[j] == 'x';
        CHECK("too small: buffer untouched", untouched);
        CHECK_INT("size 0", fns[i](buf, 0), -1);
    }
}

static void working_directory(void)
{
    char here[4096], there[4096];
    unsigned int len;
    CHECK("getcwd", getcwd(here, sizeof here) == here && here[0] == '/');
    len = strlen(here);
    errno = 0;
    /* len bytes leaves no room for the terminator, so the result is null with ERANGE. */
    CHECK("getcwd: no room for the NUL", getcwd(there, len) == 0);
    CHECK_INT("ERANGE", errno, ERANGE);
    CHECK("getcwd: exactly enough room", getcwd(there, len + 1) == there);
    CHECK_STR("same path", there, here);
    mkdir("wrappers.dir", 0700);
    chdir("wrappers.dir");
    /* Appends "/wrappers.dir" and its terminator (14 bytes) to form the expected path. */
    memcpy(here + len, "/wrappers.dir", 14);
    CHECK_STR("getcwd follows chdir", getcwd(there, sizeof there), here);
    chdir("..");
    rmdir("wrappers.dir");
    errno = 0;
    /* With a null buffer the call must not allocate one. It must return null with EFAULT instead. */
    CHECK("getcwd(NULL, 100): nothing is allocated", getcwd(0, 100) == 0);
    CHECK_INT("getcwd(NULL, 100): EFAULT", errno, EFAULT);
}

static void terminals(void)
{
    int p[2], m, s, n = -1, unlock = 0, fd;
    char name[24] = "/dev/pts/";
    pipe(p);
    errno = 1234;
    CHECK_INT("isatty on a pipe", isatty(p[0]), 0);
    CHECK_INT("isatty on a pipe: errno as before", errno, 1234);
    CHECK_INT("isatty on a bad descriptor", isatty(-1), 0);
    fd = open("/dev/null", O_RDWR);
    CHECK_INT("isatty on /dev/null", isatty(fd), 0);
    CHECK_INT("errno still as before", errno, 1234);
    close(fd);
    close(p[0]);
    close(p[1]);

    m = open("/dev/ptmx", O_RDWR | O_NOCTTY);
    CHECK("a pseudo-terminal master", m >= 0);
    /* Clears the slave's lock with 0 so the slave can be opened. */
    ioctl(m, TIOCSPTLCK, &unlock);
    ioctl(m, TIOCGPTN, &n);
    if (n >= 10)
        name[9] = (char)('0' + n / 10 % 10), name[10] = (char)('0' + n % 10);
    else
        name[9] = (char)('0' + n);
    s = open(name, O_RDWR | O_NOCTTY);
    CHECK("its slave", s >= 0 && n < 100);
    /* the slave is not this process's controlling terminal */
    CHECK_INT("isatty on the slave", isatty(s), 1);
    CHECK_INT("isatty on the master", isatty(m), 1);
    CHECK_INT("errno as before", errno, 1234);
    close(s);
    close(m);
}

static void seeking(void)
{
    const long long gib = 1LL << 30;
    int p[2], fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    /* A 6 GiB length makes offsets past 32 bits without writing the blocks. */
    CHECK_INT("a 6 GiB sparse file", ftruncate(fd, 6 * gib), 0);
    CHECK_INT("SEEK_SET beyond 4 GiB", lseek(fd, 5 * gib, SEEK_SET), 5 * gib);
    CHECK_INT("write there", write(fd, "x", 1), 1);
    CHECK_INT("SEEK_CUR 0", lseek(fd, 0, SEEK_CUR), 5 * gib + 1);
    CHECK_INT("SEEK_CUR back", lseek(fd, -1, SEEK_CUR), 5 * gib);
    CHECK_INT("SEEK_END", lseek(fd, 0, SEEK_END), 6 * gib);
    CHECK_INT("SEEK_END back to 4 GiB", lseek(fd, -2 * gib, SEEK_END), 4 * gib);
    /* 0x1ffffffff has its low 32 bits all set and its high word equal to 1. */
    CHECK_INT("both words full", lseek(fd, 0x1ffffffffLL, SEEK_SET), 0x1ffffffffLL);
    errno = 0;
    CHECK_INT("negative position: -1", lseek(fd, -1, SEEK_SET), -1);
    CHECK_INT("EINVAL", errno, EINVAL);
    /* 7 is not a valid whence value. */
    CHECK_INT("bad whence", lseek(fd, 0, 7), -1);
    close(fd);
    unlink(path);
    pipe(p);
    CHECK_INT("lseek on a pipe", lseek(p[0], 0, SEEK_CUR), -1);
    CHECK_INT("ESPIPE", errno, ESPIPE);
    close(p[0]);
    close(p[1]);
}

static void waiting(void)
{
    int status = 0, p[2];
    char c;
    struct rusage ru;
    pid_t pid = fork();
    if (pid == 0)
        _exit(3);
    CHECK_INT("waitpid", waitpid(pid, &status, 0), pid);
    CHECK("exit status 3", WIFEXITED(status) && WEXITSTATUS(status) == 3);

    pid = fork();
    if (pid == 0) {
        /* The child ends by its own SIGKILL, so _exit is never reached. */
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    CHECK_INT("wait", wait(&status), pid);
    CHECK("killed by SIGKILL", WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    pipe(p);
    pid = fork();
    if (pid == 0) {
        close(p[1]);
        /* The child closed its own write end, so this read returns only once the parent closes
           p[1]. */
        read(p[0], &c, 1);      /* until the parent closes its end */
        _exit(5);
    }
    close(p[0]);
    /* While the child is blocked, WNOHANG returns 0 instead of waiting. */
    CHECK_INT("wait3 WNOHANG while the child runs", wait3(&status, WNOHANG, &ru), 0);
    CHECK_INT("waitpid WNOHANG while the child runs", waitpid(pid, &status, WNOHANG), 0);
    close(p[1]);
    /* 0xff bytes leave an out-of-range tv_usec, so the usage check passes only if wait3 wrote the
       record. */
    memset(&ru, 0xff, sizeof ru);
    CHECK_INT("wait3", wait3(&status, 0, &ru), pid);
    CHECK("exit status 5", WIFEXITED(status) && WEXITSTATUS(status) == 5);
    CHECK("wait3 filled the usage record", ru.ru_utime.tv_usec >= 0 && ru.ru_utime.tv_usec < 1000000);

    errno = 0;
    /* Every child has been reaped by now, so each wait form fails with ECHILD. */
    CHECK_INT("wait without children", wait(0), -1);
    CHECK_INT("ECHILD", errno, ECHILD);
    errno = 0;
    CHECK_INT("waitpid without children", waitpid(-1, 0, WNOHANG), -1);
    CHECK_INT("ECHILD again", errno, ECHILD);
    errno = 0;
    CHECK_INT("wait3 without children", wait3(0, 0, 0), -1);
    CHECK_INT("ECHILD once more", errno, ECHILD);
}

static void process_group(void)
{
    /* Run in a child, so moving into a new process group does not affect the parent. */
    CHECK_INT("getpgrp is getpgid(0)", getpgrp(), getpgid(0));
    CHECK_INT("setpgrp", setpgrp(), 0);
    CHECK_INT("a group of its own", getpgrp(), getpid());
    CHECK_INT("getpgid agrees", getpgid(0), getpid());
}

static void priorities(void)
{
    int start = getpriority(PRIO_PROCESS, 0), base;
    CHECK("nice value in range", start >= -20 && start <= 19);
    /* lowering the nice value needs privilege */
    base = start > 0 && geteuid() != 0 ? start : 0;
    CHECK_INT("setpriority", setpriority(PRIO_PROCESS, 0, base), 0);
    CHECK_INT("the nice value set", getpriority(PRIO_PROCESS, 0), base);
    /* Values are capped at 19. A base of 15 gives 19 both here and after nice(2). */
    setpriority(PRIO_PROCESS, 0, base + 5 > 19 ? 19 : base + 5);
    CHECK_INT("5 more", getpriority(PRIO_PROCESS, 0), base + 5 > 19 ? 19 : base + 5);
    nice(2);
    CHECK_INT("after nice(2)", getpriority(PRIO_PROCESS, getpid()), base + 7 > 19 ? 19 : base + 7);
    if (geteuid() == 0) {
        setpriority(PRIO_PROCESS, 0, -5);
        CHECK_INT("a negative nice value", getpriority(PRIO_PROCESS, 0), -5);
    }
    errno = 0;
    /* 99 is not a valid which argument, so the call fails with EINVAL. */
    CHECK_INT("bad which", getpriority(99, 0), -1);
    CHECK_INT("EINVAL", errno, EINVAL);
    errno = 0;
    CHECK_INT("no such process", getpriority(PRIO_PROCESS, 0x3ffffff0), -1);
    CHECK_INT("ESRCH", errno, ESRCH);
}

static void identities(void)
{
    uid_t uid = getuid(), euid = geteuid();
    gid_t gid = getgid(), egid = getegid();
    /* Setting each id to its current value is allowed without privilege. */
    CHECK_INT("seteuid to the current id", seteuid(euid), 0);
    CHECK_INT("setegid to the current id", setegid(egid), 0);
    CHECK("ids unchanged", getuid() == uid && geteuid() == euid && getgid() == gid && getegid() == egid);
    if (euid == 0) {
        /* The group is changed first because once the effective user is 4321, changing the
           effective group is no longer permitted. */
        CHECK_INT("setegid to another id", setegid(4321), 0);
        CHECK("only the effective group id changed", getegid() == 4321 && getgid() == gid);
        CHECK_INT("seteuid to another id", seteuid(4321), 0);
        CHECK("only the effective user id changed", geteuid() == 4321 && getuid() == uid);
    } else {
        errno = 0;
        CHECK_INT("seteuid to root", seteuid(0), -1);
        CHECK_INT("EPERM", errno, EPERM);
    }
}

static void file_systems(void)
{
    struct statfs a, b;
    int fd = open(".", O_RDONLY);
    /* The two records start with different contents, so any field that only one call fills makes
       the comparison fail. */
    memset(&a, 0xff, sizeof a);
    memset(&b, 0, sizeof b);
    CHECK_INT("statfs", statfs(".", &a), 0);
    CHECK_INT("fstatfs", fstatfs(fd, &b), 0);
    CHECK("the same file system", a.f_type == b.f_type && a.f_bsize == b.f_bsize &&
          a.f_blocks == b.f_blocks && a.f_files == b.f_files && a.f_namelen == b.f_namelen &&
          a.f_fsid.__val[0] == b.f_fsid.__val[0] && a.f_fsid.__val[1] == b.f_fsid.__val[1]);
    /* Free counts cannot exceed totals, and available blocks cannot exceed free ones. */
    CHECK("plausible counts", a.f_bsize > 0 && a.f_blocks > 0 && a.f_bfree <= a.f_blocks &&
          a.f_bavail <= a.f_bfree && a.f_ffree <= a.f_files && a.f_namelen > 0 && a.f_namelen < 65536);
    close(fd);
    errno = 0;
    CHECK_INT("statfs of a missing path", statfs("no/such/dir", &a), -1);
    CHECK_INT("ENOENT", errno, ENOENT);
    CHECK_INT("fstatfs of a bad descriptor", fstatfs(-1, &a), -1);
    CHECK_INT("EBADF", errno, EBADF);
}

int main(void)
{
    /* Run first and in a child, as the_break requires a library that has not yet seen the break. */
    check_in_child("the break", the_break);
    sleeping();
    names();
    working_directory();
    terminals();
    seeking();
    waiting();
    /* The process group, nice value and identities are changed in children so the parent keeps its
       own. */
    check_in_child("process group", process_group);
    check_in_child("priorities", priorities);
    check_in_child("identities", identities);
    file_systems();
    return check_done("wrappers");
}
