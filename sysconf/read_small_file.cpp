// The whole text of a small kernel file (/proc, /sys) in one read.
#include <fcntl.h>
#include <unistd.h>
#include "sysconf/internal.h"

namespace rt {
int read_small_file(const char *path, char *text, u32 size)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int n = static_cast<int>(read(fd, text, size - 1));
    close(fd);
    if (n <= 0)
        return -1;
    text[n] = 0;
    return n;
}
}
