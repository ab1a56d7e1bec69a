// ffs and ffsll: the place of the lowest set bit, counted from 1; 0 when
// no bit is set. ffsl is ffs under a second name (ffs.ld).
#include <strings.h>
#include "string/internal.h"

extern "C" int ffs(int i) { return __builtin_ffs(i); }

// A word at a time: the compiler's 64-bit form is a call into its helpers.
extern "C" int ffsll(long long i)
{
    int low = static_cast<int>(i), high = static_cast<int>(i >> 32);
    return low != 0 ? ffs(low) : high != 0 ? 32 + ffs(high) : 0;
}
