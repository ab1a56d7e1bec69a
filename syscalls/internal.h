// The kernel-call layer as the other areas use it.
#ifndef TERN_SYSCALLS_INTERNAL_H
#define TERN_SYSCALLS_INTERNAL_H
#include "internal/base.h"

// The common entries (syscalls/entry.S). Every argument is one 32-bit word;
// the result has been through the result rule (-1 and errno on failure).
extern "C" int syscall_entry(int nr, ...);
extern "C" int socketcall_entry(int number, const unsigned long *args);

namespace rt {
// The call numbers of the functions written in C++ (the WRAPPED lines of the
// list): nr_open, nr_fcntl, ...
enum : int {
#define CALL(name, nr)
#define SOCKET(name, nr)
#define WRAPPED(name, nr) nr_##name = nr,
#include "syscalls/calls.def"
#undef CALL
#undef SOCKET
};
}

#endif
