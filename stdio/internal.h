// The stream loops and the kernel log's state, as the other areas use them.
#ifndef TERN_STDIO_INTERNAL_H
#define TERN_STDIO_INTERNAL_H
#include <stdio.h>
#include "internal/base.h"

namespace rt {
// A handle is its descriptor plus one; null is the descriptor -1.
inline int descriptor(FILE *stream) { return static_cast<int>(reinterpret_cast<u32>(stream)) - 1; }
inline FILE *handle(int fd) { return reinterpret_cast<FILE *>(static_cast<u32>(fd) + 1); }

// Move up to count bytes, repeating a call cut short by a signal (errno is
// set back to 0 first) and continuing after a partial transfer. They stop
// at end of file, on a write of nothing and on any other failure, and
// return the number of bytes moved; a failure leaves errno as the kernel
// set it.
size_t read_fully(void *buffer, size_t count, FILE *stream);
size_t write_fully(const void *buffer, size_t count, FILE *stream);

// The kernel log: its descriptor (-1 while closed), the options of the last
// successful openlog and the identity put before each line.
extern int log_fd;
extern int log_options;
extern char log_ident[32];
}

#endif
