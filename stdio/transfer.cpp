// read_fully, write_fully: one kernel call after another until count bytes
// are moved, end of file, a write of nothing or an error.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// The one loop of both directions; `call` is read or write, fixed at compile
// time so that each direction is its own direct-call loop.
template <auto call, typename Byte>
inline size_t transfer(Byte *p, size_t count, FILE *stream)
{
    int fd = descriptor(stream);
    size_t total = 0;
    while (count != 0) {
        // Any result but -1 is a count, even one above 2 GiB.
        u32 r = static_cast<u32>(call(fd, p, count));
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
    return total;
}
}
}

size_t rt::read_fully(void *buffer, size_t count, FILE *stream)
{
    return transfer<read>(static_cast<char *>(buffer), count, stream);
}

size_t rt::write_fully(const void *buffer, size_t count, FILE *stream)
{
    return transfer<write>(static_cast<const char *>(buffer), count, stream);
}
