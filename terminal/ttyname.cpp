// ttyname_r and ttyname: the terminal's path, as /proc/self/fd shows the
// descriptor's link (so /proc must be mounted).
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

namespace rt {
namespace {
constinit char ttyname_buffer[PATH_MAX] = {};

// The name into buffer; 0 or the error number, and errno as the kernel left it.
int terminal_name(int fd, char *buffer, size_t size)
{
    struct termios t;
    if (tcgetattr(fd, &t) != 0)
        return errno;                       // EBADF, or ENOTTY for any other file
    char link[32];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = size != 0 ? readlink(link, buffer, size) : 0;
    if (n < 0)
        return errno;
    if (static_cast<size_t>(n) >= size)
        return ERANGE;                      // no room for the name and its terminator
    buffer[n] = 0;
    return 0;
}
}
}

extern "C" int ttyname_r(int fd, char *buffer, size_t size)
{
    int saved = errno;
    int error = rt::terminal_name(fd, buffer, size);
    errno = saved;
    return error;
}

extern "C" char *ttyname(int fd)
{
    int error = rt::terminal_name(fd, rt::ttyname_buffer, sizeof rt::ttyname_buffer);
    if (error == 0)
        return rt::ttyname_buffer;
    errno = error;
    return nullptr;
}
