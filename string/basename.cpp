// basename: the last component of a path. Trailing slashes are cut off in
// place; a path of slashes alone is "/", a null or empty one ".".
#include <libgen.h>
#include <string.h>

extern "C" char *basename(char *path)
{
    if (path == nullptr || *path == 0)
        return const_cast<char *>(".");
    size_t n = strlen(path);
    while (n > 1 && path[n - 1] == '/')
        n--;
    // Nothing is written where nothing changes: a constant path survives.
    if (path[n] != 0)
        path[n] = 0;
    char *slash = strrchr(path, '/');
    return slash != nullptr && n > 1 ? slash + 1 : path;
}
