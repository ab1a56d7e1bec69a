// The kernel-call layer as the other areas use it.
#ifndef TERN_SYSCALLS_INTERNAL_H
#define TERN_SYSCALLS_INTERNAL_H
#include "internal/base.h"

// The common entries (syscalls/entry.S). Every argument is one 32-bit word;
// the result has been through the result rule (-1 and errno on failure).
extern "C" int syscall_entry(int nr, ...);
extern "C" int socketcall_entry(int number, const unsigned long *args);
// A call of three words, its arguments in registers, and its raw result:
// -4096..-1 is a failure (the error number negated), errno untouched.
extern "C" [[gnu::regparm(3)]] long raw_syscall3(int nr, unsigned long w1, unsigned long w2, unsigned long w3);

namespace rt {
// The number of every numbered call of the list: nr_read, nr_open, ...
enum : int {
#define CALL(name, nr) nr_##name = nr,
#define WRAPPED(name, nr) nr_##name = nr,
#define SOCKET(name, nr)
#include "syscalls/calls.def"
#undef CALL
#undef WRAPPED
#undef SOCKET
#undef CLOSES
#undef FLUSHES
#undef FORKS
};
}

#endif
