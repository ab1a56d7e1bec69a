// seekdir, rewinddir and dirfd: the handle's position and descriptor. A new
// position empties the buffer, so the next readdir reads from there.
#include <dirent.h>
#include <unistd.h>
#include "dirent/internal.h"

extern "C" void seekdir(DIR *dir, long loc)
{
    rt::i64 at = loc;
    if (loc < 0) {
        // -2 is the first remembered offset, -3 the second, ...
        rt::u32 i = static_cast<rt::u32>(-2) - static_cast<rt::u32>(loc);
        if (i >= dir->mark_count)
            return;
        at = dir->marks[i];
    }
    lseek(dir->fd, at, SEEK_SET);
    dir->left = 0;
}

extern "C" void rewinddir(DIR *dir) { seekdir(dir, 0); }

extern "C" int dirfd(DIR *dir) { return dir->fd; }
