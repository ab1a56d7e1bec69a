// strlcpy: as much of src as fits in size bytes, terminated; returns its length.
#include <string.h>
#include "string/internal.h"

extern "C" size_t strlcpy(char *__restrict dst, const char *__restrict src, size_t size)
{
    size_t length = strlen(src);
    if (size != 0) {
        size_t n = length < size ? length : size - 1;
        memcpy(dst, src, n);
        dst[n] = 0;
    }
    return length;
}
