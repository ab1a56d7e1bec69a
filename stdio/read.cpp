// read: what a descriptor's stream already read from it comes first, so
// that fgets and then read lose nothing; a file that can seek then gives
// the rest of the count as a plain read would. The stream's pending output
// goes out before (a request before its answer).
#include <errno.h>
#include <string.h>
#include <unistd.h>
#include "stdio/internal.h"
#include "syscalls/internal.h"

extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    rt::StreamState *s = rt::fd_state(fd);
    if (s == nullptr || (s->buffer == nullptr && (s->flags & rt::stream_pushed) == 0))
        return syscall_entry(rt::nr_read, fd, buffer, count);
    stream_flush_fd(fd);
    char *p = static_cast<char *>(buffer);
    size_t got = rt::take_input(rt::handle(fd), p, count);
    if (got == 0)
        return syscall_entry(rt::nr_read, fd, buffer, count);
    if (got < count && s->buffer != nullptr && s->buffer->kind == rt::kind_seekable) {
        int saved = errno;
        int more = syscall_entry(rt::nr_read, fd, p + got, count - got);
        if (more > 0)
            got += static_cast<size_t>(more);
        errno = saved;
    }
    return static_cast<ssize_t>(got);
}
