// strcat: src copied over the terminator of dst.
#include <string.h>
#include "string/internal.h"

extern "C" char *strcat(char *__restrict dst, const char *__restrict src)
{
    strcpy(strchr(dst, 0), src);
    return dst;
}
