// sigaction: every action the library installs returns through its own
// trampoline, and a caller never sees the flag that says so.
#include <signal.h>
#include <string.h>
#include <tern.h>
#include "signal/internal.h"

static_assert(sizeof(struct sigaction) == 16, "the kernel's old four-word record");

extern "C" int sigaction(int sig, const struct sigaction *act, struct sigaction *oldact)
{
    // The caller's record is never written: a completed copy goes to the
    // kernel, so one record may serve as both act and oldact.
    struct sigaction completed;
    if (act != nullptr && (act->sa_flags & SA_RESTORER) == 0) {
        memcpy(&completed, act, sizeof completed);
        completed.sa_flags |= SA_RESTORER;
        // An SA_SIGINFO handler is given the kernel's larger frame, which
        // only the other return call unwinds.
        completed.sa_restorer = (act->sa_flags & SA_SIGINFO) != 0 ? signal_return_with_info : signal_return_trampoline;
        act = &completed;
    }
    int result = raw_sigaction(sig, act, oldact);
    if (oldact != nullptr &&
        (oldact->sa_restorer == signal_return_trampoline || oldact->sa_restorer == signal_return_with_info))
        oldact->sa_flags &= ~static_cast<unsigned long>(SA_RESTORER);
    return result;
}
