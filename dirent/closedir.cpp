// closedir: the handle goes whatever close says.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>
#include "dirent/internal.h"

extern "C" int closedir(DIR *dir)
{
    int r = close(dir->fd);
    free(dir->marks);
    free(dir);
    return r;
}
