// Pseudo-terminals: a new master from the multiplexer, its slave unlocked
// and named.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ioctl.h>

namespace rt {
namespace {
// The last name ptsname made; the longest, "/dev/pts/4294967295", needs 20.
constinit char ptsname_buffer[32] = {};
}
}

// O_NOCTTY: the master must not become the caller's controlling terminal.
extern "C" int getpt(void)
{
    return open("/dev/ptmx", O_RDWR | O_NOCTTY);
}

extern "C" int unlockpt(int fd)
{
    int unlock = 0;
    return ioctl(fd, TIOCSPTLCK, &unlock);
}

extern "C" char *ptsname(int fd)
{
    unsigned int index;
    if (ioctl(fd, TIOCGPTN, &index) != 0)
        return nullptr;
    snprintf(rt::ptsname_buffer, sizeof rt::ptsname_buffer, "/dev/pts/%u", index);
    return rt::ptsname_buffer;
}
