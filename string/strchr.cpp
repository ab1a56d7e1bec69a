// strchr: the first byte equal to c; c = 0 finds the terminator. At each
// eight-byte boundary, aligned pairs of words that hold neither c nor 0 are
// passed over whole; the rest goes byte by byte. A pair is read only when
// every byte before it is neither c nor 0, and an aligned pair never
// straddles a page, so nothing is read from a page the string does not reach.
#include <string.h>
#include "string/internal.h"

extern "C" char *strchr(const char *s, int c)
{
    using namespace rt;
    auto *p = reinterpret_cast<const u8 *>(s);
    auto ch = static_cast<u8>(c);
    u32 pattern = ch * 0x01010101u;
    for (;; p++) {
        if ((reinterpret_cast<u32>(p) & 7) == 0) {
            for (;; p += 8) {
                u32 x = *reinterpret_cast<const Word *>(p), y = *reinterpret_cast<const Word *>(p + 4);
                // x & y has a zero byte where either word has one, and
                // where they share no bit (rare; the bytes then decide).
                if ((zero_bytes(x & y) | zero_bytes((x ^ pattern) & (y ^ pattern))) != 0)
                    break;
            }
        }
        if (*p == ch)
            return const_cast<char *>(reinterpret_cast<const char *>(p));
        if (*p == 0)
            return nullptr;
    }
}
