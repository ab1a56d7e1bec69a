// login_tty: a terminal made the controlling terminal of a new session and
// its standard input, output and error.
#include <pty.h>
#include <errno.h>
#include <unistd.h>

// setsid fails for a process that already leads a group; the terminal
// request then says whether the caller may take the terminal.
extern "C" int login_tty(int fd)
{
    int saved = errno;
    if (setsid() < 0)
        errno = saved;
    if (ioctl(fd, TIOCSCTTY, 0) != 0)
        return -1;
    for (int std = 0; std <= 2; std++)
        dup2(fd, std);
    if (fd > 2)
        close(fd);
    return 0;
}
