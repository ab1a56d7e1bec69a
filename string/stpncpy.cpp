// stpncpy: exactly n bytes, src up to its terminator and then zeros; the
// result is the first of the zeros, or dst + n when src filled them all.
#include <string.h>
#include "string/internal.h"

extern "C" char *stpncpy(char *__restrict dst, const char *__restrict src, size_t n)
{
    size_t i = 0;
    for (; i < n && src[i] != 0; i++)
        dst[i] = src[i];
    char *end = dst + i;
    for (; i < n; i++)
        dst[i] = 0;
    return end;
}
