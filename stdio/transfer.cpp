// read_fully, write_fully, read_once: the kernel calls under every stream.
// They call the kernel directly, past the stubs' stream hooks: the streams
// are what these calls fill and empty.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"
#include "syscalls/internal.h"

namespace rt {
namespace {
// One call, made again when a signal cut it short; errno is set back to 0
// first, as the caller never asked about the interruption.
u32 call_once(int nr, int fd, const void *p, u32 count)
{
    for (;;) {
        // Any result but -1 is a count, even one above 2 GiB.
        u32 r = static_cast<u32>(syscall_entry(nr, fd, p, count));
        if (r != static_cast<u32>(-1) || errno != EINTR)
            return r;
        errno = 0;
    }
}

// The one loop of both directions. `nothing` is the indicator a transfer of
// nothing sets: end of file for a read.
size_t transfer(int nr, u8 nothing, const char *p, size_t count, FILE *stream)
{
    int fd = descriptor(stream);
    // Most transfers are one whole call.
    u32 r = count != 0 ? call_once(nr, fd, p, count) : 0;
    if (r == count)
        return count;
    size_t total = 0;
    for (;;) {
        if (r == static_cast<u32>(-1) || r == 0)
            break;
        p += r;
        total += r;
        count -= r;
        if (count == 0)
            break;
        r = call_once(nr, fd, p, count);
    }
    // Short: a read of nothing is the end of the file, anything else an error.
    if (count != 0) {
        if (StreamState *s = stream_state(stream))
            s->flags |= r == 0 ? nothing : u8{stream_error};
    }
    return total;
}
}

size_t read_fully(void *buffer, size_t count, FILE *stream)
{
    return transfer(nr_read, stream_eof, static_cast<const char *>(buffer), count, stream);
}

size_t write_fully(const void *buffer, size_t count, FILE *stream)
{
    return transfer(nr_write, stream_error, static_cast<const char *>(buffer), count, stream);
}

int read_once(StreamState *s, int fd, void *buffer, u32 count)
{
    int r = static_cast<int>(call_once(nr_read, fd, buffer, count));
    if (r <= 0 && s != nullptr)
        s->flags |= r == 0 ? stream_eof : stream_error;
    return r;
}
}
