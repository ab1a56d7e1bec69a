// The kernel loop under every stream. It calls the kernel directly, past the
// stubs' stream hooks: the streams are what it fills and empties.
#include <errno.h>
#include <unistd.h>
#include "stdio/internal.h"
#include "syscalls/internal.h"

namespace rt {
// A call cut short by a signal is made again, errno set to 0, as the caller
// never asked about the interruption. Any raw result outside -4096..-1 is a
// count, even one above 2 GiB.
u32 transfer(int fd, const char *p, u32 count, Transfer how)
{
    int nr = static_cast<int>(how & 0xff);
    const char *start = p;
    while (count != 0) {
        auto r = static_cast<u32>(raw_syscall3(nr, static_cast<u32>(fd), reinterpret_cast<u32>(p), count));
        if (r == static_cast<u32>(-EINTR)) {
            errno = 0;
            continue;
        }
        // A read of nothing is the end of the file; a result of nothing or
        // of -4096..-1 (an error) ends the loop.
        if (r - 1 >= static_cast<u32>(-4097)) {
            u8 seen = stream_error;
            if (r != 0)
                errno = -static_cast<int>(r);
            else if (nr == nr_read)
                seen = stream_eof;
            if (StreamState *s = fd_state(fd))
                s->flags |= seen;
            break;
        }
        p += r;
        count -= r;
        if (how == read_some)
            break;
    }
    return static_cast<u32>(p - start);
}
}
