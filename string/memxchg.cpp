// memxchg: swaps two areas byte by byte.
#include "string/internal.h"

void rt::memxchg(void *a, void *b, size_t n)
{
    auto *p = static_cast<u8 *>(a);
    auto *q = static_cast<u8 *>(b);
    for (size_t i = 0; i < n; i++) {
        u8 t = p[i];
        p[i] = q[i];
        q[i] = t;
    }
}
