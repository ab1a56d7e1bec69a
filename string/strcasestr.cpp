// strcasestr: strstr with letters matching in either case, as strcasecmp
// folds them. An empty needle is found at the start.
#include <string.h>
#include "string/internal.h"

extern "C" char *strcasestr(const char *hay, const char *needle)
{
    size_t n = strlen(needle);
    for (;; hay++) {
        if (strncasecmp(hay, needle, n) == 0)
            return const_cast<char *>(hay);
        if (*hay == 0)
            return nullptr;
    }
}
