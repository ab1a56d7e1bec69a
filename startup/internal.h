// Start-up and exit state shared with the assembly of startup/entry.S.
#ifndef TERN_STARTUP_INTERNAL_H
#define TERN_STARTUP_INTERNAL_H
#include "internal/base.h"

// Where exit jumps with its status: _exit until a stream has a buffer
// (exit_with_streams) or a handler is registered (run_exit_handlers).
extern "C" void (*exit_hook)(int);
extern "C" [[noreturn]] void runtime_init(long *initial_stack);
extern "C" void _start();

namespace rt {
[[noreturn]] void run_exit_handlers(int status);
[[noreturn]] void exit_with_streams(int status);
// The kernel's initial stack, kept (one store at start-up) for the rare
// later questions: argc, then argv, its null, the environment as it was
// handed over, its null, then the auxiliary vector.
extern const long *initial_stack;
// argv[0], null when the program was started with no arguments.
inline const char *program_path() { return reinterpret_cast<const char *const *>(initial_stack)[1]; }
// The auxiliary vector's first record.
const unsigned long *aux_vector();
}

#endif
