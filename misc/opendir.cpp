// opendir: one block holds the descriptor and the record buffer; nothing is
// read until the first readdir.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include "misc/internal.h"

extern "C" DIR *opendir(const char *name)
{
    auto *dir = static_cast<DIR *>(malloc(sizeof(DIR)));
    if (dir == nullptr)
        return nullptr;
    dir->fd = open(name, O_RDONLY | O_DIRECTORY);
    if (dir->fd < 0) {
        free(dir);   // errno stays the open's: free makes no kernel call
        return nullptr;
    }
    dir->left = 0;
    return dir;
}
