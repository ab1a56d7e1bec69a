// fopen, fdopen: the mode text as open flags; the stream is the descriptor
// plus one, and starts with clean indicators.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// The last of r, w and a decides; anything else but + is ignored.
int open_flags(const char *mode)
{
    int flags = O_RDONLY;
    bool plus = false;
    for (; *mode != 0; mode++) {
        switch (*mode) {
        case 'r': flags = O_RDONLY; break;
        case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
        case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
        case '+': plus = true; break;
        }
    }
    return plus ? (flags & ~O_WRONLY) | O_RDWR : flags;
}
}
}

extern "C" FILE *fopen(const char *path, const char *mode)
{
    return rt::open_stream(open(path, rt::open_flags(mode), 0666));
}

// The mode may not ask for an access the descriptor lacks; "a" sets its
// append flag. A stream the descriptor already had is written out first.
extern "C" FILE *fdopen(int fd, const char *mode)
{
    int has = fcntl(fd, F_GETFL);
    if (has == -1)
        return nullptr;
    int wants = rt::open_flags(mode);
    int access = has & O_ACCMODE, wanted = wants & O_ACCMODE;
    if (access != O_RDWR && wanted != access) {
        errno = EINVAL;
        return nullptr;
    }
    if ((wants & ~has & O_APPEND) != 0 && fcntl(fd, F_SETFL, has | O_APPEND) == -1)
        return nullptr;
    rt::release_stream(fd);
    return rt::handle(fd);
}
