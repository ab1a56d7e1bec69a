// Signals and jumps as the other areas use them.
#ifndef TERN_SIGNAL_INTERNAL_H
#define TERN_SIGNAL_INTERNAL_H
#include <signal.h>
#include "internal/base.h"

// The code every handler installed through sigaction returns into, and the
// same for handlers installed with SA_SIGINFO, whose frame differs.
extern "C" void signal_return_trampoline();
extern "C" void signal_return_with_info();

namespace rt {

// Installs handler for sig with an empty mask and the given flags; the
// previous handler, or SIG_ERR.
sighandler_t signal_with_flags(int sig, sighandler_t handler, unsigned long flags);
}

#endif
