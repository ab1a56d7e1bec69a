// The directory handle's layout and the 48-bit generator's core, shared by
// the files of each family.
#ifndef TERN_MISC_INTERNAL_H
#define TERN_MISC_INTERNAL_H
#include <dirent.h>
#include "internal/base.h"

namespace rt {
// The record buffer of a directory handle, and the byte count asked of
// every getdents64 call.
constexpr unsigned dir_buffer_size = 4140;

// The state of lrand48, mrand48, srand48 and seed48: 0 until seeded.
extern u16 rand48_state[3];
// Advances the 48-bit state x (least significant word first) one step and
// returns bits 47 to 16 of the new state.
u32 rand48_step(u16 *x);
}

// The handle behind the public header's opaque DIR: one allocated block
// that holds the records the kernel last delivered.
struct __tern_dir {
    int fd;
    int left;                   // bytes of records not yet handed out; 0: refill
    char *next;                 // the record readdir returns next, while left != 0
    // Directory offsets telldir met that do not fit in a long (the 64-bit
    // hashes some file systems give a 64-bit kernel's callers); a long below
    // -1 stands for one by its place here. Allocated, null until the first.
    rt::i64 *marks;
    rt::u32 mark_count;
    char buffer[rt::dir_buffer_size];
};

namespace rt {
// A new handle on the directory open on fd (-1: to be set), with nothing
// read; null when it cannot be allocated.
DIR *dir_new(int fd);
}

#endif
