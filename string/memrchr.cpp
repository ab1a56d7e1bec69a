// memrchr: the last of n bytes equal to the low byte of c.
#include <string.h>
#include "string/internal.h"

extern "C" void *memrchr(const void *s, int c, size_t n)
{
    auto *p = static_cast<const unsigned char *>(s);
    auto ch = static_cast<unsigned char>(c);
    while (n-- != 0)
        if (p[n] == ch)
            return const_cast<unsigned char *>(p + n);
    return nullptr;
}
