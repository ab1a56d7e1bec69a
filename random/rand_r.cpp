// rand_r: a congruential step of the caller's word, then a mixing of all
// its bits into the 31 of the result (the low bits of the step alone
// repeat with short periods). Every word value comes once in 2^32 calls.
#include <stdlib.h>
#include "random/internal.h"

extern "C" int rand_r(unsigned int *seed)
{
    rt::u32 x = *seed = *seed * 1103515245 + 12345;
    x ^= x >> 16;
    x *= 0x45d9f3b;
    x ^= x >> 16;
    return static_cast<int>(x >> 1);
}
