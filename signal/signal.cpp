// One-call handler installers: restarting (BSD) and one-shot (System V).
#include <signal.h>
#include "signal/internal.h"

namespace rt {
sighandler_t signal_with_flags(int sig, sighandler_t handler, unsigned long flags)
{
    struct sigaction record;
    record.sa_handler = handler;
    record.sa_mask = 0;
    record.sa_flags = flags;
    record.sa_restorer = nullptr;
    // One record is both the new action and the old: sigaction hands the
    // kernel a copy.
    if (sigaction(sig, &record, &record) != 0)
        return SIG_ERR;
    return record.sa_handler;
}
}

extern "C" sighandler_t bsd_signal(int sig, sighandler_t handler)
{
    return rt::signal_with_flags(sig, handler, SA_RESTART);
}

// signal is bsd_signal under the standard name.
extern "C" sighandler_t signal(int, sighandler_t) __attribute__((alias("bsd_signal")));

extern "C" sighandler_t sysv_signal(int sig, sighandler_t handler)
{
    return rt::signal_with_flags(sig, handler, SA_RESETHAND);
}
