/* Waiting for signals: sigwait, sigwaitinfo and sigtimedwait take a pending
   signal of the set and only of the set, wait for one another process
   sends, say who sent it, time out, and meet a handler's interruption each
   as the standard says; strsignal and psignal describe signals. */
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/time.h>
#include <tern.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static sigset_t set_of(int a, int b)
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, a);
    if (b)
        sigaddset(&s, b);
    return s;
}

static void pending_ones(void)
{
    /* sigset_t is used as a bit mask here, with signal n at bit n - 1, so it can start at 0 and be
       combined with & below. */
    sigset_t both = set_of(SIGUSR1, SIGUSR2), second = set_of(SIGUSR2, 0), pending = 0;
    /* short_wait is 20 ms. bad has tv_nsec of exactly 10^9, one past the largest nanosecond count
       a timespec may hold. */
    struct timespec zero = { 0, 0 }, short_wait = { 0, 20000000 }, bad = { 0, 1000000000 };
    siginfo_t info;
    int sig = 0;
    /* Both signals are blocked before raise so they stay pending instead of reaching their default
       action. */
    sigprocmask(SIG_BLOCK, &both, 0);
    raise(SIGUSR1);
    raise(SIGUSR2);
    /* sigwait reports errors by its result, not errno, so a marked errno shows whether the call
       touched it. */
    errno = 1234;
    CHECK_INT("sigwait", sigwait(&second, &sig), 0);
    CHECK_INT("takes the signal of the set", sig, SIGUSR2);
    CHECK_INT("errno untouched", errno, 1234);
    sigpending(&pending);
    /* With only SIGUSR1 still pending, the masked set keeps just bit SIGUSR1 - 1. */
    CHECK_INT("the other stays pending", pending & both, 1UL << (SIGUSR1 - 1));

    /* Filling info with 0xff bytes means each field checked below must have been written by the
       call. */
    memset(&info, 0xff, sizeof info);
    CHECK_INT("sigwaitinfo: the number", sigwaitinfo(&both, &info), SIGUSR1);
    CHECK("the record: number, sender, user and code (SI_USER)",
          info.si_signo == SIGUSR1 && info.si_pid == getpid() && info.si_uid == getuid() && info.si_code == 0);
    sigpending(&pending);
    CHECK_INT("taken from the pending ones", pending & both, 0);

    errno = 0;
    CHECK("sigtimedwait: nothing pending, no time", sigtimedwait(&both, &info, &zero) == -1 && errno == EAGAIN);
    errno = 0;
    /* A null info pointer is allowed, and the call still waits the 20 ms before giving EAGAIN. */
    CHECK("nothing pending within the time", sigtimedwait(&both, 0, &short_wait) == -1 && errno == EAGAIN);
    raise(SIGUSR2);
    CHECK_INT("a pending one, no record", sigtimedwait(&both, 0, &zero), SIGUSR2);
    errno = 0;
    CHECK("a time with 10^9 nanoseconds", sigtimedwait(&both, 0, &bad) == -1 && errno == EINVAL);
}

/* A child sends sig after a while; the wait blocks until then. */
static pid_t send_later(int sig)
{
    /* 300 ms gives the parent time to be inside its wait before the signal arrives. */
    struct timespec later = { 0, 300000000 };
    pid_t pid = fork();
    if (pid == 0) {
        nanosleep(&later, 0);
        kill(getppid(), sig);
        /* _exit keeps the child from running the parent's exit handlers or flushing its stdio
           buffers. */
        _exit(0);
    }
    return pid;
}

/* Counts handler runs; volatile because the handler changes it while the main flow is waiting. */
static volatile int alarms;
static void on_alarm(int sig)
{
    (void)sig;
    alarms++;
}

static void alarm_soon(void)
{
    /* A one-shot timer of 50 ms with no interval, so it fires well before the child's signal at
       300 ms. */
    struct itimerval t = { { 0, 0 }, { 0, 50000 } };
    setitimer(ITIMER_REAL, &t, 0);
}

static void from_elsewhere(void)
{
    sigset_t both = set_of(SIGUSR1, SIGUSR2);
    siginfo_t info;
    pid_t child;
    int sig = 0, saved;
    sigprocmask(SIG_BLOCK, &both, 0);
    child = send_later(SIGUSR1);
    CHECK_INT("sigwaitinfo waits", sigwaitinfo(&both, &info), SIGUSR1);
    CHECK_INT("for the child's signal", info.si_pid, child);
    /* Reaps the child so no finished process is left over for later waits. */
    wait4(child, 0, 0, 0);

    /* a handled signal outside the set ends sigwaitinfo, not sigwait */
    bsd_signal(SIGALRM, on_alarm);
    child = send_later(SIGUSR2);
    alarms = 0;
    alarm_soon();
    errno = 0;
    /* SIGALRM is outside the set and has a handler, so sigwaitinfo ends with EINTR once the
       handler has run, before the child's SIGUSR2. */
    CHECK("sigwaitinfo: a handler ran", sigwaitinfo(&both, &info) == -1 && errno == EINTR && alarms == 1);
    /* The child's SIGUSR2, sent later, is still to come and this call takes it. */
    CHECK_INT("sigwaitinfo again", sigwaitinfo(&both, &info), SIGUSR2);
    wait4(child, 0, 0, 0);
    child = send_later(SIGUSR2);
    alarms = 0;
    alarm_soon();
    /* Any errno that sigwait set while the handler interrupted it would differ from this value. */
    saved = errno = 4321;
    CHECK_INT("sigwait goes on waiting after the handler", sigwait(&both, &sig), 0);
    CHECK("and takes the child's signal", sig == SIGUSR2 && alarms == 1);
    CHECK_INT("errno untouched", errno, saved);
    wait4(child, 0, 0, 0);
    bsd_signal(SIGALRM, SIG_DFL);
    alarm(60);  /* the timer above replaced the guard */
    sigprocmask(SIG_UNBLOCK, &both, 0);
}

static void descriptions(void)
{
    static const int named[] = { SIGHUP, SIGINT, SIGKILL, SIGSEGV, SIGTERM, SIGCHLD, SIGSYS };
    static const struct { int sig; const char *text; } unnamed[] = {
        { 0, "signal 0" }, { SIGTRAP, "signal 5" }, { SIGCONT, "signal 18" }, { 32, "signal 32" },
        { 99, "signal 99" }, { -1, "signal 4294967295" },
    };
    unsigned int i;
    char *first;
    /* The comparison is of pointers: a named signal's description is the table's own string, not a
       copy. */
    for (i = 0; i < COUNT(named); i++)
        CHECK("strsignal: the signal's description", strsignal(named[i]) == signal_names[named[i]]);
    /* Signals with no entry, and negative ones, give "signal N", with N printed as unsigned, as
       the -1 case shows. */
    for (i = 0; i < COUNT(unnamed); i++)
        CHECK_STR("strsignal: no description", strsignal(unnamed[i].sig), unnamed[i].text);
    /* Both calls write into one buffer, so first points at text that the second call replaced. */
    first = strsignal(40);
    strsignal(41);
    CHECK_STR("the next such call overwrites the text", first, "signal 41");
}

static void printing(void)
{
    static const struct { int sig; const char *text, *want; } lines[] = {
        { SIGINT, "prog", "prog: Interrupt\n" },
        { SIGINT, 0, "Interrupt\n" },
        { SIGINT, "", "Interrupt\n" },
        { 99, "x", "x: signal 99\n" },
    };
    unsigned int i;
    /* Keeps the real standard error so it can be put back after each capture. */
    int p[2], saved = dup(2);
    char got[64];
    for (i = 0; i < COUNT(lines); i++) {
        ssize_t n;
        pipe(p);
        /* psignal writes to descriptor 2, which is now the pipe's write end. */
        dup2(p[1], 2);
        errno = 77;
        psignal(lines[i].sig, lines[i].text);
        dup2(saved, 2);
        /* The write end is closed before reading, and a line this short fits in the pipe, so a
           single read gets all of it. */
        close(p[1]);
        n = read(p[0], got, sizeof got - 1);
        /* Terminates the text; a failed read gives the empty string. */
        got[n < 0 ? 0 : n] = 0;
        close(p[0]);
        /* A null or empty prefix gives the description alone, without the ": " separator. */
        CHECK_STR("psignal", got, lines[i].want);
        CHECK_INT("errno untouched", errno, 77);
    }
    close(saved);
}

int main(void)
{
    /* A guard: if any wait never ends, SIGALRM's default action ends the test after 60 seconds. */
    alarm(60);
    pending_ones();
    from_elsewhere();
    descriptions();
    printing();
    return check_done("sigwait");
}
