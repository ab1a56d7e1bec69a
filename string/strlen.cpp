// strlen: bytes to a word boundary, words to a 16-byte boundary, then blocks
// of four aligned words. A 16-byte block never straddles a page, and a block
// is read only once every byte before it is known to be nonzero, so nothing
// is read from a page the string does not reach.
#include <string.h>
#include "string/internal.h"

namespace rt {
namespace {
// Not 0 when one of the four words holds a zero byte: a zero byte of x or y
// is one of x & y, and subtracting 1 from every byte sets the high bit of
// the lowest zero byte. Two bytes that share no bit, or share the high bit,
// raise a false alarm (rare in text), which the exact test then clears.
[[gnu::always_inline]] inline u32 maybe_zero(const Word *w)
{
    return (((w[0] & w[1]) - 0x01010101u) | ((w[2] & w[3]) - 0x01010101u)) & 0x80808080u;
}
}
}

extern "C" size_t strlen(const char *s)
{
    using namespace rt;
    auto *p = reinterpret_cast<const u8 *>(s);
    for (; (reinterpret_cast<u32>(p) & 3) != 0; p++)
        if (*p == 0)
            return reinterpret_cast<const char *>(p) - s;
    auto *w = reinterpret_cast<const Word *>(p);
    u32 zeros;
    for (; (reinterpret_cast<u32>(w) & 15) != 0; w++)
        if ((zeros = zero_bytes(*w)) != 0)
            goto found;
    for (;; w += 4) {
        if (__builtin_expect(maybe_zero(w) == 0, 1))
            continue;
        // Read the words again rather than keep them in registers: the block
        // loop then takes them as memory operands.
        asm("" ::: "memory");
        if ((zero_bytes(w[0]) | zero_bytes(w[1]) | zero_bytes(w[2]) | zero_bytes(w[3])) != 0)
            break;
    }
    while ((zeros = zero_bytes(*w)) == 0)
        w++;
found:
    return reinterpret_cast<const char *>(w) - s + __builtin_ctz(zeros) / 8;
}
