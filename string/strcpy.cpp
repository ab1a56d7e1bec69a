// strcpy: src with its terminator.
#include <string.h>
#include "string/internal.h"

extern "C" char *strcpy(char *__restrict dst, const char *__restrict src)
{
    char *d = dst;
    while ((*d++ = *src++) != 0) {
    }
    return dst;
}
