// The stream loops and the kernel log's state, as the other areas use them.
#ifndef TERN_STDIO_INTERNAL_H
#define TERN_STDIO_INTERNAL_H
#include <stdio.h>
#include "internal/base.h"

extern "C" void stream_forget(int fd);

namespace rt {
// A handle is its descriptor plus one; null is the descriptor -1.
inline int descriptor(FILE *stream) { return static_cast<int>(reinterpret_cast<u32>(stream)) - 1; }
inline FILE *handle(int fd) { return reinterpret_cast<FILE *>(static_cast<u32>(fd) + 1); }

// What a stream remembers between calls: end of file seen, an error seen,
// one byte pushed back, and the process at the other end of a pipe that
// popen made (0 for any other stream). Kept in static storage for the descriptors
// below stream_bound (all clean at start: zero-filled, nothing runs before
// main); beyond it a stream remembers nothing and each call's result alone
// reports what happened.
constexpr u32 stream_bound = 4096;
enum : u8 { stream_eof = 1, stream_error = 2, stream_pushed = 4 };
struct StreamState {
    u8 flags;
    u8 pushed;
    pid_t child;
};
extern StreamState stream_states[stream_bound];

// The state of a stream, or null beyond the bound (and for null).
inline StreamState *stream_state(FILE *stream)
{
    u32 fd = static_cast<u32>(descriptor(stream));
    return fd < stream_bound ? &stream_states[fd] : nullptr;
}
// A descriptor closed or newly opened as a stream starts clean (the stubs
// of close and dup2 call stream_forget, which does this).
inline void stream_reset(int fd)
{
    if (static_cast<u32>(fd) < stream_bound)
        stream_states[fd] = {};
}

// The stream of a descriptor just opened (-1: null), its state cleared.
FILE *open_stream(int fd);

// Move up to count bytes, repeating a call cut short by a signal (errno is
// set back to 0 first) and continuing after a partial transfer. They stop
// at end of file, on a write of nothing and on any other failure, and
// return the number of bytes moved; a failure leaves errno as the kernel
// set it. A short transfer sets the stream's end-of-file or error
// indicator; a read delivers a pushed-back byte first.
size_t read_fully(void *buffer, size_t count, FILE *stream);
size_t write_fully(const void *buffer, size_t count, FILE *stream);

// The kernel log: its descriptor (-1 while closed), the options of the last
// successful openlog and the identity put before each line.
extern int log_fd;
extern int log_options;
extern char log_ident[32];
}

#endif
