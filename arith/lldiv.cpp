// lldiv: the 64-bit quotient and remainder, truncated toward zero.
#include <stdlib.h>
#include "internal/base.h"

namespace rt {
namespace {
inline u64 magnitude(long long v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }
}
}

// One quotient bit per round, by shifting and subtracting: nothing else in
// the image divides by 64 bits, and the compiler's general routine for it
// would cost 512 bytes. The dividend's bits move into the remainder from
// the top, and the quotient's bits fill the dividend from the bottom.
extern "C" lldiv_t lldiv(long long n, long long d)
{
    rt::u64 bits = rt::magnitude(n), divisor = rt::magnitude(d), rem = 0;
    for (int round = 0; round < 64; round++) {
        rem = rem << 1 | bits >> 63;
        bits <<= 1;
        if (rem >= divisor) {
            rem -= divisor;
            bits |= 1;
        }
    }
    lldiv_t r;
    r.quot = static_cast<long long>((n < 0) != (d < 0) ? 0 - bits : bits);
    r.rem = static_cast<long long>(n < 0 ? 0 - rem : rem);
    return r;
}
