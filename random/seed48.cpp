// Seeding the shared 48-bit state.
#include <stdlib.h>
#include "random/internal.h"

namespace rt {
// The state as it was before the last seed48; seed48 hands out its address.
constinit u16 rand48_saved[3] = {0, 0, 0};
}

extern "C" void srand48(long seedval)
{
    unsigned long v = static_cast<unsigned long>(seedval);
    rt::rand48_state[0] = 0x330e;
    rt::rand48_state[1] = static_cast<unsigned short>(v);
    rt::rand48_state[2] = static_cast<unsigned short>(v >> 16);
}

extern "C" unsigned short *seed48(unsigned short seed16v[3])
{
    // Read the new seed first: it may be the array an earlier seed48
    // returned, handed back to restore that state.
    unsigned short seed[3] = {seed16v[0], seed16v[1], seed16v[2]};
    for (int i = 0; i < 3; i++) {
        rt::rand48_saved[i] = rt::rand48_state[i];
        rt::rand48_state[i] = seed[i];
    }
    return rt::rand48_saved;
}
