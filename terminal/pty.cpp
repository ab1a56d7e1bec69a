// Pseudo-terminals: a new master from the multiplexer, its slave unlocked
// and named.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include "terminal/internal.h"

namespace rt {
namespace {
// The last name ptsname made.
constinit char ptsname_buffer[pty_name_size] = {};
}

int pty_name(int fd, char *name)
{
    unsigned int index;
    if (ioctl(fd, TIOCGPTN, &index) != 0)
        return -1;
    snprintf(name, pty_name_size, "/dev/pts/%u", index);
    return 0;
}
}

// O_NOCTTY: the master must not become the caller's controlling terminal.
extern "C" int getpt(void)
{
    return open("/dev/ptmx", O_RDWR | O_NOCTTY);
}

// The flags add nothing: getpt's are the only ones a master is opened with.
extern "C" int posix_openpt(int)
{
    return getpt();
}

extern "C" int unlockpt(int fd)
{
    int unlock = 0;
    return ioctl(fd, TIOCSPTLCK, &unlock);
}

extern "C" char *ptsname(int fd)
{
    return rt::pty_name(fd, rt::ptsname_buffer) == 0 ? rt::ptsname_buffer : nullptr;
}

// A slave's permissions need no granting on a devpts file system: what is
// left is to check that the descriptor is a master.
extern "C" int grantpt(int fd)
{
    return ptsname(fd) ? 0 : -1;
}
