// strncat: at most n bytes of src after the end of dst, then a terminator.
#include <string.h>
#include "string/internal.h"

extern "C" char *strncat(char *__restrict dst, const char *__restrict src, size_t n)
{
    char *d = strchr(dst, 0);
    while (n-- != 0 && *src != 0)
        *d++ = *src++;
    *d = 0;
    return dst;
}
