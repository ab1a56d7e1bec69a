// telldir: the kernel's offset of the entry readdir returns next. An offset
// beyond a long is remembered in the handle and given out as its place there.
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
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

// The slot that holds the place of offset at, or the empty one where it
// goes. The table is at most half full, so the probe ends soon.
u32 &slot(DIR *dir, i64 at)
{
    u32 *slots = reinterpret_cast<u32 *>(dir->marks + dir->mark_room);
    u32 mask = dir->mark_room * 2 - 1;
    u32 h = (static_cast<u32>(at) ^ static_cast<u32>(at >> 32)) * 0x9e3779b1u;
    for (u32 i = (h ^ h >> 16) & mask;; i = (i + 1) & mask)
        if (slots[i] == 0 || dir->marks[slots[i] - 1] == at)
            return slots[i];
}

// Twice the room (16 at first), the offsets kept in their places and the
// table made anew; false, with the handle as it was, when memory is short.
bool grow(DIR *dir)
{
    u32 room = dir->mark_room != 0 ? dir->mark_room * 2 : 16;
    auto *block = static_cast<i64 *>(realloc(dir->marks, room * (sizeof(i64) + 2 * sizeof(u32))));
    if (block == nullptr)
        return false;
    dir->marks = block;
    dir->mark_room = room;
    memset(block + room, 0, room * 2 * sizeof(u32));
    for (u32 i = 0; i < dir->mark_count; i++)
        slot(dir, block[i]) = i + 1;
    return true;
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
    rt::u32 place = dir->mark_room != 0 ? rt::slot(dir, at) : 0;
    if (place == 0) {
        if (dir->mark_count == dir->mark_room && !rt::grow(dir))
            return -1;
        dir->marks[dir->mark_count++] = at;
        place = rt::slot(dir, at) = dir->mark_count;
    }
    return -1 - static_cast<long>(place);
}
