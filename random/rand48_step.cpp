// The 48-bit linear congruential generator's step, and the shared state.
#include "random/internal.h"

namespace rt {
constinit u16 rand48_state[3] = {0, 0, 0};

u32 rand48_step(u16 *x)
{
    constexpr u64 multiplier = 0x5deece66d;
    constexpr u64 addend = 11;
    u64 v = x[0] | static_cast<u64>(x[1]) << 16 | static_cast<u64>(x[2]) << 32;
    v = (multiplier * v + addend) & 0xffffffffffff;
    x[0] = static_cast<u16>(v);
    x[1] = static_cast<u16>(v >> 16);
    x[2] = static_cast<u16>(v >> 32);
    return static_cast<u32>(v >> 16);
}
}
