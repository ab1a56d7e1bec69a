// read_fully, write_fully: one kernel call after another until count bytes
// are moved, end of file, a write of nothing or an error, which the stream's
// indicators then record.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
constinit StreamState stream_states[stream_bound] = {};
}

// Called by the stubs of close and dup2 before the call: a closed
// descriptor's number, when it comes back, starts with no stream state.
extern "C" void stream_forget(int fd) { rt::stream_reset(fd); }

namespace rt {

namespace {
// The one loop of both directions; `call` is read or write, fixed at compile
// time so that each direction is its own direct-call loop. `nothing` is the
// indicator a transfer of nothing sets: end of file for a read.
template <auto call, u8 nothing, typename Byte>
inline size_t transfer(Byte *p, size_t count, FILE *stream)
{
    int fd = descriptor(stream);
    size_t total = 0;
    u32 r = 0;
    while (count != 0) {
        // Any result but -1 is a count, even one above 2 GiB.
        r = static_cast<u32>(call(fd, p, count));
        if (r == static_cast<u32>(-1)) {
            if (errno != EINTR)
                break;
            // The caller sees 0, not the interruption it never asked about.
            errno = 0;
            continue;
        }
        if (r == 0)
            break;
        p += r;
        total += r;
        count -= r;
    }
    // Short: a read of nothing is the end of the file, anything else an error.
    if (count != 0) {
        if (StreamState *s = stream_state(stream))
            s->flags |= r == 0 ? nothing : u8{stream_error};
    }
    return total;
}
}
}

size_t rt::read_fully(void *buffer, size_t count, FILE *stream)
{
    char *p = static_cast<char *>(buffer);
    size_t pushed = 0;
    StreamState *s = stream_state(stream);
    if (count != 0 && s != nullptr && (s->flags & stream_pushed) != 0) {
        s->flags &= ~stream_pushed;
        *p = static_cast<char>(s->pushed);
        pushed = 1;
    }
    return pushed + transfer<read, stream_eof>(p + pushed, count - pushed, stream);
}

size_t rt::write_fully(const void *buffer, size_t count, FILE *stream)
{
    return transfer<write, stream_error>(static_cast<const char *>(buffer), count, stream);
}
