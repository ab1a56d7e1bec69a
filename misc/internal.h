// The directory handle's layout and the 48-bit generator's core, shared by
// the files of each family.
#ifndef TERN_MISC_INTERNAL_H
#define TERN_MISC_INTERNAL_H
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
    char buffer[rt::dir_buffer_size];
};

#endif
