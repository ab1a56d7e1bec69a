// memcmp: the difference of the first differing bytes, as unsigned values.
#include <string.h>
#include "string/internal.h"

extern "C" int memcmp(const void *a, const void *b, size_t n)
{
    auto *p = static_cast<const unsigned char *>(a);
    auto *q = static_cast<const unsigned char *>(b);
    for (size_t i = 0; i < n; i++)
        if (p[i] != q[i])
            return p[i] - q[i];
    return 0;
}
