// mkfifo, mkfifoat: a named pipe is a node of type FIFO; the type bits of
// the mode are the call's own.
#include <fcntl.h>
#include <sys/stat.h>

extern "C" int mkfifoat(int dirfd, const char *path, mode_t mode)
{
    return mknodat(dirfd, path, (mode & ~S_IFMT) | S_IFIFO, 0);
}
extern "C" int mkfifo(const char *path, mode_t mode) { return mkfifoat(AT_FDCWD, path, mode); }
