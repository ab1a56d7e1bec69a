// strstr: memmem over the two strings; an empty needle is never found.
#include <string.h>
#include "string/internal.h"

extern "C" char *strstr(const char *hay, const char *needle)
{
    return static_cast<char *>(memmem(hay, strlen(hay), needle, strlen(needle)));
}
