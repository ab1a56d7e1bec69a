// The generators' cores and states, shared by their front ends.
#ifndef TERN_RANDOM_INTERNAL_H
#define TERN_RANDOM_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The state of lrand48, mrand48, srand48 and seed48: 0 until seeded.
extern u16 rand48_state[3];
// Advances the 48-bit state x (least significant word first) one step and
// returns bits 47 to 16 of the new state.
u32 rand48_step(u16 *x);

// The additive generator of random, srandom, initstate and setstate, over
// a state buffer: its first word records the type and the place (5 * rear
// + type), the table follows. Type 0 is a congruential generator on one
// word; types 1 to 4 add up a table of 7, 15, 31 or 63 words (the degree),
// each step adding the word at rear to the one separation (3, 1, 3, 1)
// places after it.
struct RandomState {
    Word *table;
    u32 type, degree, separation;
    u32 front, rear;            // the two words the next step adds
};
constexpr u32 random_degree(u32 type) { return type != 0 ? (4u << type) - 1 : 0; }
extern RandomState random_state;
// Records the place in the buffer's first word.
inline void random_record(RandomState &s) { s.table[-1] = 5u * s.rear + s.type; }
// The state in use: the first call takes the 128-byte default buffer,
// seeded with 1, as though srandom(1) had run.
RandomState &random_current();
// Uses the buffer state at the place rear (and front, separation after it).
void random_attach(char *state, u32 type, u32 rear);
// Fills the table from seed (0 counts as 1) and runs the first 10 * degree
// steps, whose results are dropped.
void random_seed(u32 seed);
}

#endif
