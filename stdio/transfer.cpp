// The kernel loop under every stream. It calls the kernel directly, past the
// stubs' stream hooks: the streams are what it fills and empties.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"
#include "syscalls/internal.h"

namespace rt {
// A call cut short by a signal is made again, errno set back to 0 first, as
// the caller never asked about the interruption. Any result but -1 is a
// count, even one above 2 GiB.
u32 transfer(int fd, const char *p, u32 count, Transfer how)
{
    int nr = static_cast<int>(how & 0xff);
    u32 total = 0;
    while (count != 0) {
        auto r = static_cast<u32>(syscall3(nr, static_cast<u32>(fd), reinterpret_cast<u32>(p), count));
        if (r == static_cast<u32>(-1) && errno == EINTR) {
            errno = 0;
            continue;
        }
        // A read of nothing is the end of the file, anything else an error.
        if (r == 0 || r == static_cast<u32>(-1)) {
            if (StreamState *s = fd_state(fd))
                s->flags |= r == 0 && nr == nr_read ? stream_eof : stream_error;
            break;
        }
        total += r;
        if (how == read_some)
            break;
        p += r;
        count -= r;
    }
    return total;
}
}
