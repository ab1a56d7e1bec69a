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
    char *p = static_cast<char *>(buffer);
    size_t got = 0;
    if (s != nullptr && s->buffer != nullptr)
        stream_flush_fd(fd);
    // The window never needs a refill while bytes are unread.
    while (s != nullptr && got < count && rt::unread_bytes(s) != 0) {
        const char *window;
        size_t n = rt::input_window(rt::handle(fd), window);
        n = n < count - got ? n : count - got;
        memcpy(p + got, window, n);
        rt::input_taken(rt::handle(fd), n);
        got += n;
    }
    if (got != 0 && (got == count || s->buffer == nullptr || s->buffer->kind != rt::kind_seekable))
        return static_cast<ssize_t>(got);
    int saved = errno;
    int more = syscall_entry(rt::nr_read, fd, p + got, count - got);
    if (got == 0)
        return more;
    errno = saved;
    return static_cast<ssize_t>(got + (more > 0 ? more : 0));
}
