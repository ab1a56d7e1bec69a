// openpty: a new pseudo-terminal pair, both ends open, the slave set up.
#include <pty.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "terminal/internal.h"

namespace rt {
namespace {
// The slave of a new master, unlocked, named and open; -1 when a step fails.
int open_slave(int master, char *name)
{
    if (unlockpt(master) != 0 || pty_name(master, name) != 0)
        return -1;
    return open(name, O_RDWR | O_NOCTTY);
}

// The settings and the window size, each when given.
bool set_up(int slave, const struct termios *settings, const struct winsize *size)
{
    return (settings == nullptr || tcsetattr(slave, TCSAFLUSH, settings) == 0) &&
           (size == nullptr || ioctl(slave, TIOCSWINSZ, size) == 0);
}

// Closes what a failed step left open, keeping the step's errno.
int give_up(int master, int slave)
{
    int saved = errno;
    if (slave >= 0)
        close(slave);
    close(master);
    errno = saved;
    return -1;
}
}
}

extern "C" int openpty(int *master_fd, int *slave_fd, char *name, const struct termios *settings,
                       const struct winsize *size)
{
    char own[rt::pty_name_size];
    int master = getpt();
    if (master < 0)
        return -1;
    int slave = rt::open_slave(master, own);
    if (slave < 0 || !rt::set_up(slave, settings, size))
        return rt::give_up(master, slave);
    if (name != nullptr)
        strcpy(name, own);
    *master_fd = master;
    *slave_fd = slave;
    return 0;
}
