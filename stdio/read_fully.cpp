// read_fully: one read after another until count bytes, end of file or an error.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"

size_t rt::read_fully(void *buffer, size_t count, FILE *stream)
{
    int fd = descriptor(stream);
    char *p = static_cast<char *>(buffer);
    size_t total = 0;
    while (count != 0) {
        // Any result but -1 is a count, even one above 2 GiB.
        u32 r = static_cast<u32>(read(fd, p, count));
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
