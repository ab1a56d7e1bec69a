// strcasecmp: strcmp with lower-case letters folded onto their upper case.
#include <strings.h>
#include "string/internal.h"

extern "C" int strcasecmp(const char *a, const char *b)
{
    return strncasecmp(a, b, static_cast<size_t>(-1));
}
