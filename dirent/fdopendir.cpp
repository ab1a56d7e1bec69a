// fdopendir: a handle on a descriptor the caller opened, which the handle
// then owns. Only a directory is taken; its position is where reading starts.
#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include "dirent/internal.h"

extern "C" DIR *fdopendir(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return nullptr;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return nullptr;
    }
    return rt::dir_new(fd);
}
