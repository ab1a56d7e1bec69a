// glob_trouble: a directory glob could not open or read.
#include <glob.h>
#include <errno.h>
#include "glob/internal.h"

namespace rt {
// The directory is named without the slash that ends it ("." when empty).
// A path through a file that is not a directory is no error, merely no
// match.
void glob_trouble(GlobState &s, u32 length)
{
    int error = errno;
    if (length > 1)
        length--;
    s.path[length] = 0;
    const char *dir = length != 0 ? s.path : ".";
    if (error != ENOTDIR && ((s.errfunc != nullptr && s.errfunc(dir, error) != 0) || (s.flags & GLOB_ERR) != 0))
        s.status = GLOB_ABORTED;
}
}
