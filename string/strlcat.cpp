// strlcat: appends within a buffer of size bytes; returns the length the
// whole result would have had.
#include <string.h>
#include "string/internal.h"

extern "C" size_t strlcat(char *__restrict dst, const char *__restrict src, size_t size)
{
    size_t d = strnlen(dst, size);
    size_t length = strlen(src);
    // No terminator within size bytes: the buffer is not a string to append to.
    if (d == size)
        return size + length;
    size_t n = length < size - d ? length : size - d - 1;
    memcpy(dst + d, src, n);
    dst[d + n] = 0;
    return d + length;
}
