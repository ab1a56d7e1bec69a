// strncpy: exactly n bytes: src up to its terminator, then zeros.
#include <string.h>
#include "string/internal.h"

extern "C" char *strncpy(char *__restrict dst, const char *__restrict src, size_t n)
{
    size_t i = 0;
    for (; i < n && src[i] != 0; i++)
        dst[i] = src[i];
    for (; i < n; i++)
        dst[i] = 0;
    return dst;
}
