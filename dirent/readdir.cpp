// readdir: hands out the kernel's records where they lie in the handle's
// buffer, refilling it with one getdents64 call each time it runs dry.
#include <dirent.h>
#include <tern.h>
#include "dirent/internal.h"

static_assert(__builtin_offsetof(struct dirent, d_reclen) == 16);
static_assert(__builtin_offsetof(struct dirent, d_type) == 18);
static_assert(__builtin_offsetof(struct dirent, d_name) == 19);

extern "C" struct dirent *readdir(DIR *dir)
{
    if (dir->left == 0) {
        // At the end (0) or on an error the buffer stays empty, so the next
        // call asks the kernel again.
        int n = getdents(dir->fd, dir->buffer, rt::dir_buffer_size);
        if (n <= 0)
            return nullptr;
        dir->left = n;
        dir->next = dir->buffer;
    }
    auto *record = reinterpret_cast<struct dirent *>(dir->next);
    dir->next += record->d_reclen;
    dir->left -= record->d_reclen;
    return record;
}
