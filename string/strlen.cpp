// strlen: bytes up to a word boundary, then whole aligned words, which never
// cross into a page the string does not reach.
#include <string.h>
#include "string/internal.h"

extern "C" size_t strlen(const char *s)
{
    const char *p = s;
    for (; (reinterpret_cast<rt::u32>(p) & 3) != 0; p++)
        if (*p == 0)
            return p - s;
    const rt::Word *w = reinterpret_cast<const rt::Word *>(p);
    // A word has a zero byte exactly when this leaves a high bit set.
    while (((*w - 0x01010101u) & ~*w & 0x80808080u) == 0)
        w++;
    p = reinterpret_cast<const char *>(w);
    while (*p != 0)
        p++;
    return p - s;
}
