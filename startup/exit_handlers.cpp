// atexit and on_exit: handlers kept newest first, run by exit.
#include <stdlib.h>
#include <unistd.h>
#include "startup/internal.h"

using ExitHook = void (*)(int);
constinit ExitHook exit_hook = _exit;   // C linkage, as declared in internal.h

namespace rt {
namespace {
struct ExitHandler {
    void (*function)(int, void *);
    void *argument;
    ExitHandler *next;
};
constinit ExitHandler *exit_handler_list = nullptr;
constinit bool exiting = false;
}

// The walk starts at the head as it is now: a handler registered by a
// handler goes in front of the walk and is not called. A nested exit from a
// handler runs no further handler and ends the process with its own status.
// Either way the streams are written out last (what a handler printed too),
// and what they read ahead goes back where the descriptor can seek; a
// failure there does not change the status.
[[noreturn]] void run_exit_handlers(int status)
{
    if (!exiting) {
        exiting = true;
        for (ExitHandler *h = exit_handler_list; h != nullptr; h = h->next)
            h->function(status, h->argument);
    }
    exit_with_streams(status);
}
}

extern "C" int on_exit(void (*function)(int, void *), void *argument)
{
    auto *h = static_cast<rt::ExitHandler *>(malloc(sizeof(rt::ExitHandler)));
    if (h == nullptr)
        return -1;
    h->function = function;
    h->argument = argument;
    h->next = rt::exit_handler_list;
    rt::exit_handler_list = h;
    exit_hook = rt::run_exit_handlers;
    return 0;
}

// A handler of no arguments ignores the two it is called with.
extern "C" int atexit(void (*function)(void))
{
    return on_exit(reinterpret_cast<void (*)(int, void *)>(function), nullptr);
}
