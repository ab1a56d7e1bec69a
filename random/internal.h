// The 48-bit generator's core and state, shared by its front ends.
#ifndef TERN_RANDOM_INTERNAL_H
#define TERN_RANDOM_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The state of lrand48, mrand48, srand48 and seed48: 0 until seeded.
extern u16 rand48_state[3];
// Advances the 48-bit state x (least significant word first) one step and
// returns bits 47 to 16 of the new state.
u32 rand48_step(u16 *x);
}

#endif
