// write_fully: one write after another until count bytes are taken, the
// kernel takes nothing or an error other than an interruption.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"

size_t rt::write_fully(const void *buffer, size_t count, FILE *stream)
{
    int fd = descriptor(stream);
    const char *p = static_cast<const char *>(buffer);
    size_t total = 0;
    while (count != 0) {
        // Any result but -1 is a count, even one above 2 GiB.
        u32 r = static_cast<u32>(write(fd, p, count));
        if (r == static_cast<u32>(-1)) {
            if (errno != EINTR)
                break;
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
