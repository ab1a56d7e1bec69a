// basename: the last component of a path. Trailing slashes are cut off in
// place; a path of slashes alone is "/", a null or empty one ".".
#include <libgen.h>
#include <string.h>
#include "path/internal.h"

namespace rt {
size_t path_length(const char *path)
{
    if (path == nullptr)
        return 0;
    size_t n = strlen(path);
    while (n > 1 && path[n - 1] == '/')
        n--;
    return n;
}
}

extern "C" char *basename(char *path)
{
    size_t n = rt::path_length(path);
    if (n == 0)
        return const_cast<char *>(".");
    // Nothing is written where nothing changes: a constant path survives.
    if (path[n] != 0)
        path[n] = 0;
    char *slash = strrchr(path, '/');
    return slash != nullptr && n > 1 ? slash + 1 : path;
}
