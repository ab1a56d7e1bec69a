// strncpy: exactly n bytes: src up to its terminator, then zeros.
#include <string.h>
#include "string/internal.h"

extern "C" char *strncpy(char *__restrict dst, const char *__restrict src, size_t n)
{
    stpncpy(dst, src, n);
    return dst;
}
