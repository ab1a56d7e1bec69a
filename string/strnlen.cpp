// strnlen: the length of s, reading at most max bytes.
#include <string.h>
#include "string/internal.h"

extern "C" size_t strnlen(const char *s, size_t max)
{
    size_t n = 0;
    while (n < max && s[n] != 0)
        n++;
    return n;
}
