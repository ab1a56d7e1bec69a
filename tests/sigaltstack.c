/* The alternate signal stack: installing, querying and refusing stacks, and
   handlers installed with SA_ONSTACK running on it (with and without
   SA_SIGINFO, and for a stack overflow) and returning correctly; handlers
   without the flag, or with the stack disabled, stay on the usual one. */
#include <errno.h>
#include <setjmp.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

/* Compilation fails, through an array of size -1, unless stack_t is exactly 12 bytes. */
typedef char stack_t_is_the_kernels_12_bytes[sizeof(stack_t) == 12 ? 1 : -1];

/* Installed as the alternate stack. A handler's frame address inside it shows the handler ran
   there. */
static char alternate[SIGSTKSZ];
static volatile unsigned long handler_at;
static volatile int handler_flags, change_refused;

static int on_alternate(unsigned long at)
{
    /* A half-open range: alternate plus its size is already outside. */
    return at >= (unsigned long)alternate && at < (unsigned long)alternate + sizeof alternate;
}

/* where the handler's frame lies, and what sigaltstack says there */
static void note(void)
{
    char here;
    stack_t now, other;
    /* The address of a local marks where the handler's frame lies. */
    handler_at = (unsigned long)&here;
    sigaltstack(0, &now);
    handler_flags = now.ss_flags;
    other.ss_sp = malloc(SIGSTKSZ);
    other.ss_size = SIGSTKSZ;
    other.ss_flags = 0;
    errno = 0;
    /* 1 when installing another stack fails with EPERM while running on the alternate one, 0 when
       it does not fail that way, and -1 when the handler was not on the alternate stack. */
    change_refused = now.ss_flags == SS_ONSTACK ? sigaltstack(&other, 0) == -1 && errno == EPERM : -1;
    free(other.ss_sp);
}

static void plain_handler(int sig)
{
    (void)sig;
    note();
}

static volatile int info_signo;
static void info_handler(int sig, siginfo_t *info, void *context)
{
    (void)sig;
    (void)context;
    info_signo = info->si_signo;
    note();
}

static void install(int flags)
{
    struct sigaction act;
    memset(&act, 0, sizeof act);
    if (flags & SA_SIGINFO)
        act.sa_sigaction = info_handler;
    else
        act.sa_handler = plain_handler;
    act.sa_flags = flags;
    sigaction(SIGUSR1, &act, 0);
}

static void installing(void)
{
    stack_t ss, old;
    /* Filling old with ones first means the checks see only what sigaltstack wrote. */
    memset(&old, 0xff, sizeof old);
    CHECK_INT("query", sigaltstack(0, &old), 0);
    CHECK_INT("none at first", old.ss_flags, SS_DISABLE);
    ss.ss_sp = alternate;
    ss.ss_size = MINSIGSTKSZ - 1;
    ss.ss_flags = 0;
    errno = 0;
    CHECK("smaller than MINSIGSTKSZ", sigaltstack(&ss, 0) == -1 && errno == ENOMEM);
    ss.ss_size = sizeof alternate;
    ss.ss_flags = 0x10;
    errno = 0;
    CHECK("an unknown flag", sigaltstack(&ss, 0) == -1 && errno == EINVAL);
    ss.ss_flags = 0;
    CHECK_INT("install", sigaltstack(&ss, &old), 0);
    CHECK_INT("the old one was none", old.ss_flags, SS_DISABLE);
    memset(&old, 0, sizeof old);
    sigaltstack(0, &old);
    /* The query must return exactly the pointer, size and zero flags just installed. */
    CHECK("read back", old.ss_sp == alternate && old.ss_size == sizeof alternate && old.ss_flags == 0);
}

/* raises SIGUSR1 for a handler installed with flags; 1 when the code
   around it went on with its frame and mask intact */
static int run_handler(int flags)
{
    /* kept is volatile and holds a known value, so a return that damaged this frame would show as
       another value. */
    volatile int kept = 1234;
    sigset_t before = 0, after = 0;
    stack_t now;
    install(flags);
    sigprocmask(SIG_BLOCK, 0, &before);
    handler_at = 0;
    handler_flags = -1;
    raise(SIGUSR1);
    sigprocmask(SIG_BLOCK, 0, &after);
    sigaltstack(0, &now);
    /* True only if the handler ran, this frame and the signal mask are as before, and the thread
       is no longer on the alternate stack. */
    return handler_at != 0 && kept == 1234 && before == after && now.ss_flags != SS_ONSTACK;
}

static void running(void)
{
    /* Fields in the order ss_sp, ss_flags, ss_size: a null stack marked SS_DISABLE. */
    stack_t off = { 0, SS_DISABLE, 0 };
    CHECK("SA_ONSTACK: the handler returns", run_handler(SA_ONSTACK));
    CHECK("it ran on the alternate stack", on_alternate(handler_at));
    CHECK_INT("which said so", handler_flags, SS_ONSTACK);
    CHECK_INT("and refused to be changed", change_refused, 1);
    info_signo = 0;
    CHECK("SA_ONSTACK with SA_SIGINFO: it returns", run_handler(SA_ONSTACK | SA_SIGINFO));
    CHECK("on the alternate stack", on_alternate(handler_at) && handler_flags == SS_ONSTACK);
    CHECK_INT("with its record", info_signo, SIGUSR1);
    CHECK("without SA_ONSTACK: it returns", run_handler(0));
    CHECK("on the usual stack", !on_alternate(handler_at) && handler_flags == 0);
    CHECK("and again with SA_ONSTACK", run_handler(SA_ONSTACK) && on_alternate(handler_at));
    CHECK_INT("SS_DISABLE", sigaltstack(&off, 0), 0);
    CHECK("SA_ONSTACK with no alternate stack: it returns", run_handler(SA_ONSTACK));
    /* With the alternate stack disabled, SA_ONSTACK has no effect, and the handler's query reports
       SS_DISABLE. */
    CHECK("on the usual stack", !on_alternate(handler_at) && handler_flags == SS_DISABLE);
    bsd_signal(SIGUSR1, SIG_DFL);
}

/* Runs in a child: the stack overflows, and only a handler on another stack
   can run; it jumps back out. */
static sigjmp_buf back;
static volatile int never;
static void on_overflow(int sig)
{
    char here;
    (void)sig;
    handler_at = (unsigned long)&here;
    siglongjmp(back, 1);
}

static int deeper(int n)
{
    /* Each call holds a 1024-byte volatile array, so the stack is used up quickly. */
    volatile char pad[1024];
    pad[0] = (char)n;
    /* never is volatile and stays 0, so the compiler cannot rule this exit out, yet it is never
       taken. */
    if (never)
        return 0;
    /* Adding pad[0] after the call keeps it from being a tail call, so every frame stays on the
       stack. */
    return deeper(n + 1) + pad[0];
}

static void overflow(void)
{
    stack_t ss;
    struct sigaction act;
    sigset_t before = 0, after = 0;
    ss.ss_sp = alternate;
    ss.ss_size = sizeof alternate;
    ss.ss_flags = 0;
    sigaltstack(&ss, 0);
    memset(&act, 0, sizeof act);
    act.sa_handler = on_overflow;
    act.sa_flags = SA_ONSTACK;
    /* SIGSEGV comes once the stack runs out. Only SA_ONSTACK gives its handler room to run. */
    sigaction(SIGSEGV, &act, 0);
    handler_at = 0;
    sigprocmask(SIG_BLOCK, 0, &before);
    /* The saved mask comes back with the jump, removing the SIGSEGV block the handler ran under. */
    if (sigsetjmp(back, 1) == 0)
        deeper(0);
    sigprocmask(SIG_BLOCK, 0, &after);
    CHECK("the overflow's handler ran on the alternate stack", on_alternate(handler_at));
    CHECK_INT("and the jump out restored the mask", after, before);
}

int main(void)
{
    /* If a handler never comes back, SIGALRM's default action ends the process after 60 seconds. */
    alarm(60);
    installing();
    running();
    check_in_child("stack overflow", overflow);
    return check_done("sigaltstack");
}
