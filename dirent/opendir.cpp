// opendir: one block holds the descriptor and the record buffer; nothing is
// read until the first readdir.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include "dirent/internal.h"

namespace rt {
DIR *dir_new(int fd)
{
    auto *dir = static_cast<DIR *>(malloc(sizeof(DIR)));
    if (dir == nullptr)
        return nullptr;
    dir->fd = fd;
    dir->left = 0;
    dir->marks = nullptr;
    dir->mark_count = dir->mark_room = 0;
    return dir;
}
}

extern "C" DIR *opendir(const char *name)
{
    // The block first: when it cannot be had, no descriptor needs closing.
    DIR *dir = rt::dir_new(-1);
    if (dir == nullptr)
        return nullptr;
    dir->fd = open(name, O_RDONLY | O_DIRECTORY);
    if (dir->fd < 0) {
        free(dir);   // errno stays the open's: free makes no kernel call
        return nullptr;
    }
    return dir;
}
