// strdup: a copy of s in a new block.
#include <stdlib.h>
#include <string.h>
#include "string/internal.h"

extern "C" char *strdup(const char *s)
{
    size_t size = strlen(s) + 1;
    auto *p = static_cast<char *>(malloc(size));
    if (p != nullptr)
        memcpy(p, s, size);
    return p;
}
