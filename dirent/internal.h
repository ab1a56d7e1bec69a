// The directory handle's layout, shared by the files of the directory streams.
#ifndef TERN_DIRENT_INTERNAL_H
#define TERN_DIRENT_INTERNAL_H
#include <dirent.h>
#include "internal/base.h"

namespace rt {
// The record buffer of a directory handle, and the byte count asked of
// every getdents64 call.
constexpr unsigned dir_buffer_size = 4140;
}

// The handle behind the public header's opaque DIR: one allocated block
// that holds the records the kernel last delivered.
struct __tern_dir {
    int fd;
    int left;                   // bytes of records not yet handed out; 0: refill
    char *next;                 // the record readdir returns next, while left != 0
    // Directory offsets telldir met that do not fit in a long (the 64-bit
    // hashes some file systems give a 64-bit kernel's callers); a long below
    // -1 stands for one by its place here. One allocated block, null until
    // the first: room for mark_room offsets, then a hash table of twice as
    // many slots, each 0 or an offset's place plus one, so that telldir
    // finds an offset it met before in constant time.
    rt::i64 *marks;
    rt::u32 mark_count, mark_room;
    char buffer[rt::dir_buffer_size];
};

namespace rt {
// A new handle on the directory open on fd (-1: to be set), with nothing
// read; null when it cannot be allocated.
DIR *dir_new(int fd);
}

#endif
