// remove: unlink a file, or rmdir a directory.
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

// The kernel's unlink refuses a directory with EISDIR; that error is not
// the caller's when rmdir then succeeds, so errno is put back first.
extern "C" int remove(const char *path)
{
    int saved = errno;
    if (unlink(path) == 0)
        return 0;
    if (errno != EISDIR)
        return -1;
    errno = saved;
    return rmdir(path);
}
