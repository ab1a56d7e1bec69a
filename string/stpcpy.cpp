// stpcpy: strcpy that returns the end of the copy, its terminator.
#include <string.h>
#include "string/internal.h"

extern "C" char *stpcpy(char *__restrict dst, const char *__restrict src)
{
    while ((*dst = *src++) != 0)
        dst++;
    return dst;
}
