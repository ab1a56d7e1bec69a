// memmove: one byte at a time, forward when the destination lies below the
// source and backward from the last byte otherwise, so overlap is safe.
#include <string.h>
#include "string/internal.h"

extern "C" void *memmove(void *dst, const void *src, size_t n)
{
    auto *d = static_cast<unsigned char *>(dst);
    auto *s = static_cast<const unsigned char *>(src);
    if (d < s) {
        for (size_t i = 0; i < n; i++)
            d[i] = s[i];
    } else {
        while (n-- != 0)
            d[n] = s[n];
    }
    return dst;
}
