// strrchr: the last byte equal to c; c = 0 finds the terminator.
#include <string.h>
#include "string/internal.h"

extern "C" char *strrchr(const char *s, int c)
{
    auto ch = static_cast<char>(c);
    const char *found = nullptr;
    for (;; s++) {
        if (*s == ch)
            found = s;
        if (*s == 0)
            return const_cast<char *>(found);
    }
}
