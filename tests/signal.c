/* Signals under real delivery: the installers, the action record round
   trip, restarting and one-shot handlers, raise, abort, and the jumps. */
#include <errno.h>
#include <setjmp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <tern.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static volatile int hits;
static void count_hit(int sig) { (void)sig; hits++; }
static void other_handler(int sig) { (void)sig; }
/* Does nothing. Only its address is compared after it is installed as a restorer. */
static void own_restorer(void) {}
static volatile int info_signo;
/* An SA_SIGINFO handler: the information record starts with the number. */
static void info_handler(int sig, siginfo_t *info, void *context)
{
    (void)sig;
    (void)context;
    info_signo = info->si_signo;
}

static void set_timer_ms(long ms)
{
    /* A zero interval makes the timer fire once. */
    struct itimerval t = { {0, 0}, {0, 0} };
    /* For example, 100 ms becomes 0 s and 100000 us. */
    t.it_value.tv_sec = ms / 1000;
    t.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_REAL, &t, 0);
}

static void installers(void)
{
    struct sigaction old, again;
    /* Preset with ones so that sigemptyset has to clear it. */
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
    /* bsd_signal installs with SA_RESTART and a restorer, yet the query reports only SA_RESTART
       while still filling sa_restorer. */
    CHECK_INT("SA_RESTART set, SA_RESTORER hidden", old.sa_flags, SA_RESTART);
    CHECK("the library's return code is reported", old.sa_restorer == signal_return_trampoline);
    /* The record goes back without SA_RESTORER in its flags, yet must give the same action. */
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
    /* When the caller sets SA_RESTORER itself, the restorer given is kept and the flag shows in
       the query. */
    again.sa_flags = SA_RESTORER;
    again.sa_restorer = own_restorer;
    sigaction(SIGUSR2, &again, 0);
    sigaction(SIGUSR2, 0, &old);
    CHECK("a caller's own restorer passes unchanged", old.sa_restorer == own_restorer &&
          (old.sa_flags & SA_RESTORER) != 0 && old.sa_handler == other_handler);

    hits = 0;
    /* A sysv_signal handler runs once, and afterwards the action is SIG_DFL again. */
    sysv_signal(SIGUSR1, count_hit);
    raise(SIGUSR1);
    sigaction(SIGUSR1, 0, &old);
    CHECK("sysv_signal: the handler runs once", hits == 1);
    CHECK("then the action is back to SIG_DFL", old.sa_handler == SIG_DFL);
    errno = 0;
    CHECK("raise of a bad number", raise(99) == -1 && errno == EINVAL);
}

/* A handler given SA_SIGINFO runs on the kernel's larger frame and must
   still return into the interrupted code, mask and all. */
static void info_handlers(void)
{
    struct sigaction act, old, again;
    sigset_t before = 0, after = 0;
    volatile int kept = 1234;
    act.sa_sigaction = info_handler;
    /* Signal n is bit n - 1 of the set, so SIGUSR2 is blocked while the handler runs. */
    act.sa_mask = 1UL << (SIGUSR2 - 1);
    act.sa_flags = SA_SIGINFO;
    act.sa_restorer = 0;
    CHECK_INT("install with SA_SIGINFO", sigaction(SIGUSR1, &act, 0), 0);
    sigprocmask(SIG_BLOCK, 0, &before);
    info_signo = 0;
    CHECK_INT("raise", raise(SIGUSR1), 0);
    sigprocmask(SIG_BLOCK, 0, &after);
    CHECK_INT("the handler saw the information", info_signo, SIGUSR1);
    CHECK_INT("and returned: the code goes on", kept, 1234);
    /* The SIGUSR2 block the handler ran under must be gone once it returns. */
    CHECK_INT("with the mask it had", after, before);
    sigaction(SIGUSR1, 0, &old);
    CHECK_INT("SA_RESTORER hidden here too", old.sa_flags, SA_SIGINFO);
    CHECK("a restorer is reported", old.sa_restorer != 0 && old.sa_sigaction == info_handler);
    sigaction(SIGUSR1, &old, 0);
    sigaction(SIGUSR1, 0, &again);
    CHECK("the record read back installs the same action", again.sa_flags == old.sa_flags &&
          again.sa_restorer == old.sa_restorer && again.sa_mask == old.sa_mask);
    info_signo = 0;
    raise(SIGUSR1);
    CHECK_INT("and it still returns", info_signo, SIGUSR1);
}

/* A read blocked on a pipe is interrupted by SIGALRM after 100 ms; the
   writer child delivers at 400 ms. */
static int interrupted_read(sighandler_t (*install)(int, sighandler_t))
{
    int p[2], n;
    char c = 0;
    /* 400 ms, well after the 100 ms timer. */
    struct timespec wait = {0, 400000000};
    pipe(p);
    if (fork() == 0) {
        nanosleep(&wait, 0);
        write(p[1], "x", 1);
        _exit(0);
    }
    hits = 0;
    /* install is either bsd_signal or sysv_signal. Both put count_hit on SIGALRM, and only the
       read's response to the alarm differs. */
    install(SIGALRM, count_hit);
    set_timer_ms(100);
    errno = 0;
    /* The alarm arrives at 100 ms while read waits. With bsd_signal's SA_RESTART the read resumes
       and gets 'x' at 400 ms; with sysv_signal it fails with EINTR. */
    n = read(p[0], &c, 1);
    wait4(-1, 0, 0, 0);
    close(p[0]);
    close(p[1]);
    /* Returns the byte read, or else the negated errno, so an interrupted read gives -EINTR. */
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
        /* The exit handler writes to the pipe, so any run of it shows up in the parent's read. */
        atexit(on_exit_report);
        if (how == 0)
            sigprocmask(SIG_BLOCK, &abrt, 0);
        if (how == 1)
            bsd_signal(SIGABRT, SIG_IGN);
        if (how == 2)
            bsd_signal(SIGABRT, returning_handler);
        abort();
    }
    /* The parent closes its write end so that read sees end of file once the child is gone,
       instead of waiting forever. */
    close(p[1]);
    /* Reads at most 15 bytes, leaving room in seen's 16 for the terminating zero. */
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
    /* 255 << 8 is the wait status of a normal exit with code 255. */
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
    /* r is volatile because it changes between setjmp and the jump back. Only volatile locals
       reliably keep such changes. */
    volatile int r;
    sigset_t usr1 = 1UL << (SIGUSR1 - 1);
    jumps = 0;
    r = setjmp(env);
    /* The first pass (jumps 0) jumps back and the second (jumps 1) falls through, leaving jumps at
       2. */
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
    /* The mask stored by sigsetjmp comes back with the jump, clearing the SIGUSR1 block the
       handler ran under. */
    CHECK_INT("restores the mask saved by sigsetjmp", current_mask() & usr1, 0);

    bsd_signal(SIGUSR1, handler_longjmp);
    r = setjmp(env);
    if (r == 0)
        raise(SIGUSR1);
    CHECK_INT("longjmp out of a handler", r, 8);
    /* longjmp restores no mask, so SIGUSR1, blocked while its handler ran, stays blocked. */
    CHECK_INT("leaves the signal blocked", current_mask() & usr1, usr1);
}

/* The words setjmp fills, seen from a call made in assembly with known
   preserved registers: word 1 is the stack position once setjmp has
   returned, word 5 the address it returns to, and words 0, 2, 3 and 4 hold
   the four preserved registers in some order. */
static jmp_buf layout_env;
static void jmp_buf_words(void)
{
    unsigned long result, sp_after, resume, want[4] = { 0x11111111, 0x22222222, 0x33333333, 0x44444444 };
    int i, j, found = 0;
    /* Saves the four preserved registers, loads known values into them, pushes layout_env's
       address as the argument and calls setjmp, whose return address is label 1. ecx takes esp
       with the argument still pushed and edx the address of label 1, then everything is popped
       back. */
    __asm__ volatile("pushl %%ebp\n\t"
                     "pushl %%ebx\n\t"
                     "pushl %%esi\n\t"
                     "pushl %%edi\n\t"
                     "movl $0x11111111, %%ebx\n\t"
                     "movl $0x22222222, %%esi\n\t"
                     "movl $0x33333333, %%edi\n\t"
                     "movl $0x44444444, %%ebp\n\t"
                     "pushl %3\n\t"
                     "call setjmp\n"
                     "1:\tmovl %%esp, %%ecx\n\t"
                     "movl $1b, %%edx\n\t"
                     "addl $4, %%esp\n\t"
                     "popl %%edi\n\t"
                     "popl %%esi\n\t"
                     "popl %%ebx\n\t"
                     "popl %%ebp"
                     : "=a"(result), "=c"(sp_after), "=d"(resume)
                     : "i"(layout_env)
                     : "memory", "cc");
    CHECK_INT("setjmp returns 0", result, 0);
    CHECK_INT("word 1: the stack position after the return", layout_env[1], sp_after);
    CHECK_INT("word 5: the resume address", layout_env[5], resume);
    for (i = 0; i < 4; i++)
        for (j = 0; j < 4; j++)
            found += layout_env[i == 0 ? 0 : i + 1] == want[j];
    CHECK_INT("words 0, 2, 3, 4: the preserved registers", found, 4);
}

/* sigsetjmp leaves the current mask in word 6; siglongjmp installs whatever
   word 6 holds. */
static void saved_masks(void)
{
    volatile int r;
    sigset_t usr1 = 1UL << (SIGUSR1 - 1), usr2 = 1UL << (SIGUSR2 - 1), none = 0;
    /* SIGUSR2 is blocked first, so sigsetjmp stores that mask. */
    sigprocmask(SIG_SETMASK, &usr2, 0);
    r = sigsetjmp(senv, 1);
    if (r == 0) {
        CHECK_INT("word 6 holds the mask", senv[6], usr2);
        /* Word 6 is overwritten and the mask cleared, so the result shows that siglongjmp installs
           what word 6 holds at jump time. */
        senv[6] = usr1;
        sigprocmask(SIG_SETMASK, &none, 0);
        siglongjmp(senv, 3);
    }
    CHECK_INT("siglongjmp", r, 3);
    CHECK_INT("installs word 6 as it stands", current_mask(), usr1);
}

static void set_operations(void)
{
    sigset_t s = 0;
    /* SIGINT (2) is bit 1, 0x2, and SIGCHLD (17) is bit 16, 0x10000. */
    CHECK("sigaddset", sigaddset(&s, SIGINT) == 0 && sigaddset(&s, SIGCHLD) == 0 && s == 0x10002);
    CHECK("sigismember", sigismember(&s, SIGCHLD) == 1 && sigismember(&s, SIGQUIT) == 0);
    CHECK("sigdelset", sigdelset(&s, SIGINT) == 0 && s == 0x10000);
    /* All 32 bits. Valid numbers run from 1 to 32, so 0, 33 and -1 must fail below. */
    CHECK("sigfillset", sigfillset(&s) == 0 && s == 0xffffffffUL);
    errno = 0;
    CHECK("bad numbers", sigaddset(&s, 0) == -1 && sigismember(&s, 33) == -1 && sigdelset(&s, -1) == -1);
    CHECK("fail with EINVAL, the set untouched", errno == EINVAL && s == 0xffffffffUL);
    /* signal_names is indexed by signal number and holds null where a signal has no name. */
    CHECK("no names for 0, 5 and 18", !signal_names[0] && !signal_names[SIGTRAP] && !signal_names[SIGCONT]);
    CHECK_STR("signal 6", signal_names[SIGABRT], "Aborted");
    CHECK_STR("signal 11", signal_names[SIGSEGV], "Segment violation");
    CHECK_STR("signal 19", signal_names[SIGSTOP], "Stopped (signal)");
    CHECK_STR("signal 31", signal_names[SIGSYS], "Bad system call");
}

int main(void)
{
    check_in_child("installers", installers);
    check_in_child("SA_SIGINFO handlers", info_handlers);
    check_in_child("restarting", restarting);
    check_in_child("abort", aborting);
    check_in_child("jumps", jumps_and_masks);
    check_in_child("jump buffer words", jmp_buf_words);
    check_in_child("saved masks", saved_masks);
    /* Runs in this process itself; it sets up no handler or mask. */
    set_operations();
    return check_done("signal");
}
