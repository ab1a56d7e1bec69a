// strcmp: the difference of the first differing bytes, as unsigned values.
// Strings with the same alignment are compared a word at a time from a word
// boundary: a word is read only when every byte before it is equal and
// nonzero, and an aligned word never straddles a page.
#include <string.h>
#include "string/internal.h"

extern "C" int strcmp(const char *a, const char *b)
{
    using namespace rt;
    auto *p = reinterpret_cast<const u8 *>(a);
    auto *q = reinterpret_cast<const u8 *>(b);
    if (((reinterpret_cast<u32>(p) ^ reinterpret_cast<u32>(q)) & 3) == 0) {
        for (; (reinterpret_cast<u32>(p) & 3) != 0; p++, q++)
            if (*p != *q || *p == 0)
                return *p - *q;
        // One index serves both: b's word lies at a fixed distance from a's.
        u32 distance = q - p;
        u32 x;
        for (;;) {
            x = *reinterpret_cast<const Word *>(p);
            if (x != *reinterpret_cast<const Word *>(p + distance))
                break;
            p += 4;
            if (zero_bytes(x) != 0)
                return 0;
        }
        // The words differ: the bytes find the difference, or a terminator
        // before it.
        q = p + distance;
    }
    for (;; p++, q++)
        if (*p != *q || *p == 0)
            return *p - *q;
}
