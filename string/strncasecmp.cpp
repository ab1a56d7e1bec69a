// strncasecmp: caseless strncmp, Latin-1.
#include <strings.h>
#include "ctype/internal.h"
#include "string/internal.h"

namespace rt {
namespace {
// A lower-case byte has 0x20 set; clearing it gives the upper-case partner
// (0xdf stays, 0xff becomes 0xdf).
inline int fold(u8 c) { return c & ~((char_class(c) & class_lower) << 4); }
}
}

extern "C" int strncasecmp(const char *a, const char *b, size_t n)
{
    auto *p = reinterpret_cast<const unsigned char *>(a);
    auto *q = reinterpret_cast<const unsigned char *>(b);
    for (size_t i = 0; i < n; i++) {
        // Equal bytes fold alike: only unequal ones are looked up.
        if (p[i] != q[i]) {
            int x = rt::fold(p[i]), y = rt::fold(q[i]);
            if (x != y)
                return x - y;
        } else if (p[i] == 0) {
            return 0;
        }
    }
    return 0;
}
