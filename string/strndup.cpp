// strndup: a copy of at most n bytes of s in a new block, terminated.
#include <stdlib.h>
#include <string.h>
#include "string/internal.h"

// s may be an array of n bytes with no terminator: never read past n.
extern "C" char *strndup(const char *s, size_t n)
{
    size_t k = strnlen(s, n);
    auto *p = static_cast<char *>(malloc(k + 1));
    if (p != nullptr) {
        memcpy(p, s, k);
        p[k] = 0;
    }
    return p;
}
