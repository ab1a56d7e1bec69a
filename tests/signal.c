/* Signals under real delivery: the installers, the action record round
   trip, restarting and one-shot handlers, raise, abort, and the jumps. */
#include <errno.h>
#include <setjmp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static volatile int hits;
static void count_hit(int sig) { (void)sig; hits++; }
static void other_handler(int sig) { (void)sig; }
static void own_restorer(void) {}

static void set_timer_ms(long ms)
{
    struct itimerval t = { {0, 0}, {0, 0} };
    t.it_value.tv_sec = ms / 1000;
    t.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_REAL, &t, 0);
}

static void installers(void)
{
    struct sigaction old, again;
    sigset_t set = 0xdeadbeef;
    CHECK("sigemptyset", sigemptyset(&set) == 0 && set == 0);
    CHECK("first install returns SIG_DFL", bsd_signal(SIGUSR2, count_hit) == SIG_DFL);
    CHECK("the next returns the handler", bsd_signal(SIGUSR2, other_handler) == count_hit);
    errno = 0;
    CHECK("SIGKILL cannot be caught", bsd_signal(SIGKILL, count_hit) == SIG_ERR);
    CHECK_INT("EINVAL", errno, EINVAL);
    CHECK("sysv_signal: SIGSTOP fails too", sysv_signal(SIGSTOP, count_hit) == SIG_ERR && errno == EINVAL);

    bsd_signal(SIGUSR1, count_hit);
    CHECK_INT("query", sigaction(SIGUSR1, 0, &old), 0);
    CHECK("handler reported", old.sa_handler == count_hit && old.sa_mask == 0);
    CHECK_INT("SA_RESTART set, SA_RESTORER hidden", old.sa_flags, SA_RESTART);
    CHECK("the library's restorer is reported", old.sa_restorer != 0);
    CHECK_INT("the record read back installs the same action", sigaction(SIGUSR1, &old, 0), 0);
    sigaction(SIGUSR1, 0, &again);
    CHECK("identical action", again.sa_handler == old.sa_handler && again.sa_mask == old.sa_mask &&
          again.sa_flags == old.sa_flags && again.sa_restorer == old.sa_restorer);
    CHECK("the caller's record is not changed", old.sa_flags == SA_RESTART);
    hits = 0;
    CHECK_INT("raise", raise(SIGUSR1), 0);
    CHECK_INT("the handler ran and returned through the restorer", hits, 1);

    again.sa_handler = other_handler;
    again.sa_mask = 0;
    again.sa_flags = SA_RESTORER;
    again.sa_restorer = own_restorer;
    sigaction(SIGUSR2, &again, 0);
    sigaction(SIGUSR2, 0, &old);
    CHECK("a caller's own restorer passes unchanged", old.sa_restorer == own_restorer &&
          (old.sa_flags & SA_RESTORER) != 0 && old.sa_handler == other_handler);

    hits = 0;
    sysv_signal(SIGUSR1, count_hit);
    raise(SIGUSR1);
    sigaction(SIGUSR1, 0, &old);
    CHECK("sysv_signal: the handler runs once", hits == 1);
    CHECK("then the action is back to SIG_DFL", old.sa_handler == SIG_DFL);
    errno = 0;
    CHECK("raise of a bad number", raise(99) == -1 && errno == EINVAL);
}

/* A read blocked on a pipe is interrupted by SIGALRM after 100 ms; the
   writer child delivers at 400 ms. */
static int interrupted_read(sighandler_t (*install)(int, sighandler_t))
{
    int p[2], n;
    char c = 0;
    struct timespec wait = {0, 400000000};
    pipe(p);
    if (fork() == 0) {
        nanosleep(&wait, 0);
        write(p[1], "x", 1);
        _exit(0);
    }
    hits = 0;
    install(SIGALRM, count_hit);
    set_timer_ms(100);
    errno = 0;
    n = read(p[0], &c, 1);
    wait4(-1, 0, 0, 0);
    close(p[0]);
    close(p[1]);
    return n == 1 ? c : -errno;
}

static void restarting(void)
{
    CHECK_INT("bsd_signal: the read is restarted", interrupted_read(bsd_signal), 'x');
    CHECK_INT("and the handler ran", hits, 1);
    CHECK_INT("sysv_signal: the read fails with EINTR", interrupted_read(sysv_signal), -EINTR);
    CHECK_INT("and the handler ran", hits, 1);
}

static int report = -1;
static void on_exit_report(void) { write(report, "exit handler", 12); }
static void returning_handler(int sig) { (void)sig; write(report, "H", 1); }

/* Runs abort in a child set up by how; the wait status and what reached
   the pipe. */
static int abort_child(int how, char *seen)
{
    int p[2], status = 0, n;
    pipe(p);
    if (fork() == 0) {
        sigset_t abrt = 1UL << (SIGABRT - 1);
        report = p[1];
        atexit(on_exit_report);
        if (how == 0)
            sigprocmask(SIG_BLOCK, &abrt, 0);
        if (how == 1)
            bsd_signal(SIGABRT, SIG_IGN);
        if (how == 2)
            bsd_signal(SIGABRT, returning_handler);
        abort();
    }
    close(p[1]);
    n = read(p[0], seen, 15);
    seen[n > 0 ? n : 0] = 0;
    close(p[0]);
    wait4(-1, &status, 0, 0);
    return status;
}

static void aborting(void)
{
    char seen[16];
    int status = abort_child(0, seen);
    CHECK("abort with SIGABRT blocked still dies of it", WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    CHECK_STR("no exit handler", seen, "");
    CHECK_INT("abort with SIGABRT ignored: status 255", abort_child(1, seen), 255 << 8);
    CHECK_STR("no exit handler", seen, "");
    CHECK_INT("abort with a handler that returns: status 255", abort_child(2, seen), 255 << 8);
    CHECK_STR("the handler ran, no exit handler", seen, "H");
}

static jmp_buf env;
static sigjmp_buf senv;
static volatile int jumps;
static void jump_out(int val) { longjmp(env, val); }
static void handler_siglongjmp(int sig) { (void)sig; siglongjmp(senv, 7); }
static void handler_longjmp(int sig) { (void)sig; longjmp(env, 8); }

static sigset_t current_mask(void)
{
    sigset_t m = 0;
    sigprocmask(SIG_BLOCK, 0, &m);
    return m;
}

static void jumps_and_masks(void)
{
    volatile int r;
    sigset_t usr1 = 1UL << (SIGUSR1 - 1);
    jumps = 0;
    r = setjmp(env);
    if (jumps++ == 0)
        jump_out(0);
    CHECK_INT("longjmp(env, 0) makes setjmp return 0", r, 0);
    CHECK_INT("and it came back once", jumps, 2);
    r = setjmp(env);
    if (r == 0)
        jump_out(5);
    CHECK_INT("longjmp(env, 5)", r, 5);

    bsd_signal(SIGUSR1, handler_siglongjmp);
    r = sigsetjmp(senv, 1);
    if (r == 0)
        raise(SIGUSR1);
    CHECK_INT("siglongjmp out of a handler", r, 7);
    CHECK_INT("restores the mask saved by sigsetjmp", current_mask() & usr1, 0);

    bsd_signal(SIGUSR1, handler_longjmp);
    r = setjmp(env);
    if (r == 0)
        raise(SIGUSR1);
    CHECK_INT("longjmp out of a handler", r, 8);
    CHECK_INT("leaves the signal blocked", current_mask() & usr1, usr1);
}

static void set_operations(void)
{
    sigset_t s = 0;
    CHECK("sigaddset", sigaddset(&s, SIGINT) == 0 && sigaddset(&s, SIGCHLD) == 0 && s == 0x10002);
    CHECK("sigismember", sigismember(&s, SIGCHLD) == 1 && sigismember(&s, SIGQUIT) == 0);
    CHECK("sigdelset", sigdelset(&s, SIGINT) == 0 && s == 0x10000);
    CHECK("sigfillset", sigfillset(&s) == 0 && s == 0xffffffffUL);
    CHECK("bad numbers", sigaddset(&s, 0) == -1 && sigismember(&s, 33) == -1);
    CHECK("no names for 0, 5 and 18", !signal_names[0] && !signal_names[SIGTRAP] && !signal_names[SIGCONT]);
    CHECK_STR("signal 6", signal_names[SIGABRT], "Aborted");
    CHECK_STR("signal 11", signal_names[SIGSEGV], "Segment violation");
    CHECK_STR("signal 19", signal_names[SIGSTOP], "Stopped (signal)");
    CHECK_STR("signal 31", signal_names[SIGSYS], "Bad system call");
}

int main(void)
{
    check_in_child("installers", installers);
    check_in_child("restarting", restarting);
    check_in_child("abort", aborting);
    check_in_child("jumps", jumps_and_masks);
    set_operations();
    return check_done("signal");
}
