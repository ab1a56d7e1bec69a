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
    while (count != 0) {
        auto r = static_cast<u32>(raw_syscall3(how & 0xff, static_cast<u32>(fd), reinterpret_cast<u32>(p), count));
        // Bytes moved: anything but nothing and -4096..-1 (a failure).
        if (r - 1 < static_cast<u32>(-4097)) {
            p += r;
            if ((count -= r) == 0 || how == read_some)
                break;
            continue;
        }
        if (r == static_cast<u32>(-EINTR)) {
            errno = 0;
            continue;
        }
        // A read of nothing is the end of the file; a write of nothing or a
        // failure is an error.
        u8 seen = stream_error;
        if (r != 0)
            errno = -static_cast<int>(r);
        else if (how != write_all)
            seen = stream_eof;
        if (StreamState *s = fd_state(fd))
            s->flags |= seen;
        break;
    }
    return count;
}
}
