/* A few small process calls: leaving shared resources (unshare), hanging up
   the terminal (vhangup), setting a clock (its failures only: the machine's
   clock is never changed), emptying the environment, the header's absolute
   values and quotients, signalling a process group, ending at once, and
   the processor time. */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

/* Drops to an ordinary user; false when the process keeps its privilege
   (a user id this system cannot take), so that a check of EPERM is made
   only where it is certain. */
static int unprivileged(void)
{
    setuid(65534);
    return geteuid() != 0;
}

static void without_privilege(void)
{
    if (!unprivileged())
        return;
    errno = 0;
    CHECK("unshare of a mount namespace", unshare(CLONE_NEWNS) == -1 && errno == EPERM);
    errno = 0;
    CHECK("vhangup", vhangup() == -1 && errno == EPERM);
}

static void test_unshare(void)
{
    static const int bad[] = { CLONE_VFORK, CLONE_PARENT, (int)0x80000000u };
    unsigned int i;
    errno = EDOM;
    CHECK_INT("nothing to leave", unshare(0), 0);
    CHECK_INT("the descriptor table", unshare(CLONE_FILES), 0);
    CHECK_INT("errno untouched", errno, EDOM);
    for (i = 0; i < COUNT(bad); i++) {
        errno = 0;
        CHECK("a flag unshare does not take", unshare(bad[i]) == -1 && errno == EINVAL);
    }
}

/* In a session of its own with a pseudo-terminal as its controlling
   terminal, a process that may hang it up finds its descriptor of it hung
   up: end of file on reading (the hangup signal it gets is ignored).
   Without the privilege the call fails. */
static void hang_up(void)
{
    int master = posix_openpt(O_RDWR | O_NOCTTY), slave;
    char c;
    unlockpt(master);
    signal(SIGHUP, SIG_IGN);
    setsid();
    slave = open(ptsname(master), O_RDWR);
    CHECK_INT("a controlling terminal", ioctl(slave, TIOCSCTTY, 0), 0);
    write(master, "x\n", 2);
    errno = 0;
    if (vhangup() == 0)
        CHECK_INT("the terminal is hung up", read(slave, &c, 1), 0);
    else
        CHECK_INT("not allowed", errno, EPERM);
}

static void test_clock_settime(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    /* Were the call to go wrong, the time given is the present one. */
    errno = 0;
    CHECK("the monotonic clock is not set", clock_settime(CLOCK_MONOTONIC, &now) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("no such clock", clock_settime(100, &now) == -1 && errno == EINVAL);
}

static void test_clearenv(void)
{
    static char *own[] = { "A=1", "B=2", 0 };
    char **library;
    environ = own;
    errno = EDOM;
    CHECK_INT("clearenv", clearenv(), 0);
    CHECK("nothing found", getenv("A") == 0 && getenv("B") == 0);
    CHECK("an empty array", environ != 0 && environ[0] == 0);
    CHECK_STR("the client's array is left alone", own[0], "A=1");
    CHECK_INT("setenv after it", setenv("C", "3", 1), 0);
    CHECK_INT("putenv after it", putenv("D=4"), 0);
    CHECK_STR("C", getenv("C"), "3");
    CHECK_STR("D", getenv("D"), "4");
    CHECK("only these", getenv("A") == 0 && environ[2] == 0);
    library = environ;
    CHECK_INT("clearenv of the library's array", clearenv(), 0);
    CHECK("nothing found again", getenv("C") == 0 && getenv("D") == 0 && environ[0] == 0);
    CHECK_INT("setenv again", setenv("E", "5", 0), 0);
    CHECK("into the same array", environ == library && environ[1] == 0);
    CHECK_STR("E", getenv("E"), "5");
    environ = 0;
    CHECK_INT("clearenv of no environment", clearenv(), 0);
    CHECK("nothing found there", getenv("E") == 0);
    CHECK_INT("setenv there", setenv("F", "6", 1), 0);
    CHECK_STR("F", getenv("F"), "6");
    CHECK_INT("errno untouched", errno, EDOM);
}

/* Two children in a group of their own get the signal; the caller, in
   another group, does not. */
static void process_group(void)
{
    pid_t first, second;
    int status[2] = { -1, -1 }, i;
    first = fork();
    if (first == 0) {
        pause();
        _exit(0);
    }
    setpgid(first, first);
    second = fork();
    if (second == 0) {
        pause();
        _exit(0);
    }
    setpgid(second, first);
    CHECK_INT("killpg", killpg(first, SIGTERM), 0);
    waitpid(first, &status[0], 0);
    waitpid(second, &status[1], 0);
    for (i = 0; i < 2; i++)
        CHECK("each member ended by the signal", WIFSIGNALED(status[i]) && WTERMSIG(status[i]) == SIGTERM);
    errno = 0;
    CHECK("a group with no process left", killpg(first, 0) == -1 && errno == ESRCH);
    errno = 0;
    CHECK("a negative group", killpg(-first, 0) == -1 && errno == EINVAL);
    CHECK_INT("0: the caller's own group", killpg(0, 0), 0);
    errno = 0;
    CHECK("no such signal", killpg(0, 65) == -1 && errno == EINVAL);
}

static void say_bye(void) { write(1, "bye", 3); }
static void exit_through_handlers(void)
{
    atexit(say_bye);
    exit(7);
}
static void exit_at_once(void)
{
    atexit(say_bye);
    _Exit(7);
}

/* The processor time as clock() counts it: microseconds, between two
   readings of the kernel's clock of it. */
static void processor_time(void)
{
    struct timespec t;
    clock_t before, after, start = clock();
    volatile unsigned long spin = 0;
    CHECK_INT("CLOCKS_PER_SEC", CLOCKS_PER_SEC, 1000000);
    CHECK("clock", start >= 0);
    while (clock() - start < 20000)
        spin++;
    before = clock();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    after = clock();
    CHECK("at least 20 ms of work counted", before - start >= 20000);
    CHECK("in step with the kernel's clock",
          before <= t.tv_sec * 1000000L + t.tv_nsec / 1000 && t.tv_sec * 1000000L + t.tv_nsec / 1000 <= after);
}

/* Quotients truncate toward zero; the remainder takes the dividend's sign. */
static void test_arithmetic(void)
{
    static const struct { int n, d, quot, rem; } cases[] = {
        { 7, 2, 3, 1 }, { -7, 2, -3, -1 }, { 7, -2, -3, 1 }, { -7, -2, 3, -1 },
        { 6, 3, 2, 0 }, { 0, 5, 0, 0 }, { INT_MIN, 1, INT_MIN, 0 }, { INT_MAX, INT_MAX, 1, 0 },
    };
    unsigned int i;
    lldiv_t big;
    for (i = 0; i < COUNT(cases); i++) {
        div_t q = div(cases[i].n, cases[i].d);
        ldiv_t lq = ldiv(cases[i].n, cases[i].d);
        lldiv_t llq = lldiv(cases[i].n, cases[i].d);
        CHECK("div", q.quot == cases[i].quot && q.rem == cases[i].rem);
        CHECK("ldiv", lq.quot == cases[i].quot && lq.rem == cases[i].rem);
        CHECK("lldiv", llq.quot == cases[i].quot && llq.rem == cases[i].rem);
    }
    big = lldiv(-10000000001LL, 3);
    CHECK("lldiv beyond 32 bits", big.quot == -3333333333LL && big.rem == -2);
    big = lldiv(LLONG_MAX, -1000000000LL);
    CHECK("lldiv of the largest", big.quot == -9223372036LL && big.rem == 854775807LL);
    CHECK("llabs", llabs(-5LL) == 5 && llabs(5LL) == 5 && llabs(0LL) == 0);
    CHECK("llabs beyond 32 bits", llabs(-10000000000LL) == 10000000000LL);
    CHECK("llabs of the most negative but one", llabs(LLONG_MIN + 1) == LLONG_MAX);
}

int main(void)
{
    alarm(60);
    test_unshare();
    check_in_child("without privilege", without_privilege);
    check_in_child("hanging up", hang_up);
    test_clock_settime();
    test_clearenv();
    test_arithmetic();
    check_in_child("a process group", process_group);
    CHECK_INT("exit runs the handlers", check_capture(1, exit_through_handlers), 7 << 8);
    CHECK_STR("which write", check_output, "bye");
    CHECK_INT("_Exit", check_capture(1, exit_at_once), 7 << 8);
    CHECK_STR("runs none", check_output, "");
    processor_time();
    return check_done("procs");
}
