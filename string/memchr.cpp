// memchr: the first of n bytes equal to the low byte of c. At each word
// boundary, pairs of words without it are passed over whole while eight
// bytes are left; the rest goes byte by byte. Every word read lies within
// the n bytes.
#include <string.h>
#include "string/internal.h"

extern "C" void *memchr(const void *s, int c, size_t n)
{
    using namespace rt;
    auto *p = static_cast<const u8 *>(s);
    auto ch = static_cast<u8>(c);
    // A byte equal to ch is a zero byte of the word xor the pattern; x & y
    // has a zero byte where either word has one, and where they share no
    // bit (rare; the bytes then decide).
    u32 pattern = ch * 0x01010101u;
    for (;; p++, n--) {
        if ((reinterpret_cast<u32>(p) & 3) == 0) {
            for (; n >= 8; p += 8, n -= 8) {
                u32 x = *reinterpret_cast<const Word *>(p) ^ pattern;
                u32 y = *reinterpret_cast<const Word *>(p + 4) ^ pattern;
                if (zero_bytes(x & y) != 0)
                    break;
            }
        }
        if (n == 0)
            return nullptr;
        if (*p == ch)
            return const_cast<u8 *>(p);
    }
}
