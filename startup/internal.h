// Start-up and exit state shared with the assembly of startup/entry.S.
#ifndef TERN_STARTUP_INTERNAL_H
#define TERN_STARTUP_INTERNAL_H
#include "internal/base.h"

// Where exit jumps with its status: _exit until a handler is registered.
extern "C" void (*exit_hook)(int);
extern "C" [[noreturn]] void runtime_init(long *initial_stack);
extern "C" void _start();

namespace rt {
[[noreturn]] void run_exit_handlers(int status);
// Kept from the initial stack for later questions: argv[0] (null when the
// program was started with no arguments) and the auxiliary vector's first
// record.
extern const char *program_path;
extern const unsigned long *aux_vector;
}

#endif
