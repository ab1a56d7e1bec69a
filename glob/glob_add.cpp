// glob_add: one more path at the end of the results.
#include <glob.h>
#include <stdlib.h>
#include <string.h>
#include "glob/internal.h"

namespace rt {
// The vector's pointers in use (the leading nulls, the paths, the final
// null) fill it exactly when their count is a power of two: it is
// allocated with the next power of two above the count it was made for,
// and doubles when full. So its size follows from gl_offs and gl_pathc
// alone, also for a GLOB_APPEND to the results of an earlier call.
bool glob_add(GlobState &s, const char *text, size_t n)
{
    glob_t *g = s.glob;
    char **v = g->gl_pathv;
    size_t used = g->gl_offs + g->gl_pathc + 1;
    char *copy;
    if (used >= 1u << 28)
        goto full;
    if (v == nullptr || (used & (used - 1)) == 0) {
        auto *grown = static_cast<char **>(realloc(v, (2u << (31 - __builtin_clz(used))) * sizeof(char *)));
        if (grown == nullptr)
            goto full;
        if (v == nullptr)
            memset(grown, 0, g->gl_offs * sizeof(char *));
        g->gl_pathv = v = grown;
    }
    if ((copy = strndup(text, n)) == nullptr)
        goto full;
    v[g->gl_offs + g->gl_pathc++] = copy;
    v[g->gl_offs + g->gl_pathc] = nullptr;
    return true;
full:
    s.status = GLOB_NOSPACE;
    return false;
}
}
