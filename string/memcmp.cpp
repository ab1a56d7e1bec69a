// memcmp: the difference of the first differing bytes, as unsigned values.
// Four bytes at a time while four are left, at any alignment (every byte
// read lies within the n bytes), then the last bytes one by one.
#include <string.h>
#include "string/internal.h"

extern "C" int memcmp(const void *a, const void *b, size_t n)
{
    using namespace rt;
    auto *p = static_cast<const u8 *>(a);
    auto *q = static_cast<const u8 *>(b);
    // One index serves both: b's bytes lie at a fixed distance from a's.
    u32 distance = q - p;
    for (const u8 *words_end = p + (n & ~3u); p != words_end; p += 4) {
        u32 x, y;
        __builtin_memcpy(&x, p, 4);
        __builtin_memcpy(&y, p + distance, 4);
        if (x != y) {
            // The lowest differing bit lies in the first differing byte.
            u32 shift = __builtin_ctz(x ^ y) & ~7u;
            return static_cast<int>((x >> shift) & 0xff) - static_cast<int>((y >> shift) & 0xff);
        }
    }
    for (n &= 3; n != 0; n--, p++)
        if (*p != p[distance])
            return *p - p[distance];
    return 0;
}
