// strncmp: strcmp over at most n bytes.
#include <string.h>
#include "string/internal.h"

extern "C" int strncmp(const char *a, const char *b, size_t n)
{
    auto *p = reinterpret_cast<const unsigned char *>(a);
    auto *q = reinterpret_cast<const unsigned char *>(b);
    for (size_t i = 0; i < n; i++)
        if (p[i] != q[i] || p[i] == 0)
            return p[i] - q[i];
    return 0;
}
