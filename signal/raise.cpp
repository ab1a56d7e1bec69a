// raise, abort and sigemptyset.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>
#include "signal/internal.h"

extern "C" int raise(int sig)
{
    return kill(getpid(), sig);
}

// A blocked SIGABRT is unblocked first; an ignored or handled one that
// returns leaves the process to end with status 255, running no handler.
extern "C" void abort(void)
{
    sigset_t abrt = 1UL << (SIGABRT - 1);
    sigprocmask(SIG_UNBLOCK, &abrt, nullptr);
    raise(SIGABRT);
    _exit(255);
}

extern "C" int sigemptyset(sigset_t *set)
{
    *set = 0;
    return 0;
}
