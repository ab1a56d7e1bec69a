// strchr: the first byte equal to c; c = 0 finds the terminator.
#include <string.h>
#include "string/internal.h"

extern "C" char *strchr(const char *s, int c)
{
    auto ch = static_cast<char>(c);
    for (;; s++) {
        if (*s == ch)
            return const_cast<char *>(s);
        if (*s == 0)
            return nullptr;
    }
}
