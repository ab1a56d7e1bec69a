// posix_fallocate: the kernel's fallocate without flags, reporting a failure
// as its result and never through errno.
#include <errno.h>
#include <fcntl.h>

extern "C" int posix_fallocate(int fd, off_t offset, off_t length)
{
    int saved = errno;
    if (fallocate(fd, 0, offset, length) == 0)
        return 0;
    int error = errno;
    errno = saved;
    return error;
}
