// memchr: the first of n bytes equal to the low byte of c.
#include <string.h>
#include "string/internal.h"

extern "C" void *memchr(const void *s, int c, size_t n)
{
    auto *p = static_cast<const unsigned char *>(s);
    auto ch = static_cast<unsigned char>(c);
    for (size_t i = 0; i < n; i++)
        if (p[i] == ch)
            return const_cast<unsigned char *>(p + i);
    return nullptr;
}
