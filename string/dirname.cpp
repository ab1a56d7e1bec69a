// dirname: the path without its last component and the slashes around it,
// cut in place. "/" when only the root is left, "." when nothing is.
#include <libgen.h>
#include <string.h>

extern "C" char *dirname(char *path)
{
    if (path == nullptr || *path == 0)
        return const_cast<char *>(".");
    size_t n = strlen(path);
    while (n > 1 && path[n - 1] == '/')
        n--;
    while (n > 0 && path[n - 1] != '/')
        n--;
    if (n == 0)
        return const_cast<char *>(".");
    while (n > 1 && path[n - 1] == '/')
        n--;
    // Nothing is written where nothing changes: a constant path survives.
    if (path[n] != 0)
        path[n] = 0;
    return path;
}
