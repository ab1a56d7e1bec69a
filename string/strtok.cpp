// strtok: strsep on one cursor shared by every caller. Leading and adjacent
// delimiters give empty tokens; an empty string is one empty token.
#include <string.h>
#include "string/internal.h"

namespace rt {
namespace {
// The part of the string not yet returned; null once it is used up.
constinit char *strtok_cursor = nullptr;
}
}

extern "C" char *strtok(char *__restrict s, const char *__restrict delims)
{
    if (s != nullptr)
        rt::strtok_cursor = s;
    return strsep(&rt::strtok_cursor, delims);
}
