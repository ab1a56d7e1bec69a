// memccpy: copies up to and including the first byte equal to c, at most n.
#include <string.h>
#include "string/internal.h"

extern "C" void *memccpy(void *__restrict dst, const void *__restrict src, int c, size_t n)
{
    auto *d = static_cast<unsigned char *>(dst);
    auto *s = static_cast<const unsigned char *>(src);
    auto ch = static_cast<unsigned char>(c);
    for (size_t i = 0; i < n; i++)
        if ((d[i] = s[i]) == ch)
            return d + i + 1;
    return nullptr;
}
