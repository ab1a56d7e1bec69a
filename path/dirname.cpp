// dirname: the path without its last component and the slashes around it,
// cut in place. "/" when only the root is left, "." when nothing is.
#include <libgen.h>
#include "path/internal.h"

extern "C" char *dirname(char *path)
{
    size_t n = rt::path_length(path);
    while (n > 0 && path[n - 1] != '/')
        n--;
    if (n == 0)
        return const_cast<char *>(".");
    while (n > 1 && path[n - 1] == '/')
        n--;
    // As in basename: no write where nothing changes.
    if (path[n] != 0)
        path[n] = 0;
    return path;
}
