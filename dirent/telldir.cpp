// telldir: the kernel's offset of the entry readdir returns next. An offset
// beyond a long is remembered in the handle and given out as its place there.
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>
#include "dirent/internal.h"

namespace rt {
namespace {
// What the last record handed out carries, or, with none left in the
// buffer, the descriptor's own position (the start, the end of what the
// kernel delivered, or where seekdir went).
i64 next_offset(DIR *dir)
{
    if (dir->left == 0)
        return lseek(dir->fd, 0, SEEK_CUR);
    const struct dirent *record;
    const char *p = dir->buffer;
    do {
        record = reinterpret_cast<const struct dirent *>(p);
        p += record->d_reclen;
    } while (p != dir->next);
    return record->d_off;
}
}
}

extern "C" long telldir(DIR *dir)
{
    rt::i64 at = rt::next_offset(dir);
    if (at < 0)
        return -1;
    if (at <= LONG_MAX)
        return static_cast<long>(at);
    rt::u32 i = 0;
    while (i < dir->mark_count && dir->marks[i] != at)
        i++;
    if (i == dir->mark_count) {
        auto *grown = static_cast<rt::i64 *>(realloc(dir->marks, (i + 1) * sizeof *dir->marks));
        if (grown == nullptr)
            return -1;
        dir->marks = grown;
        dir->marks[dir->mark_count++] = at;
    }
    return -2 - static_cast<long>(i);
}
