// glob_add: one more path at the end of the results.
#include <glob.h>
#include <stdlib.h>
#include <string.h>
#include "glob/internal.h"

namespace rt {
namespace {
// The vector with room for one more path, or null. The pointers in use
// (the leading nulls, the paths, the final null) fill it exactly when their
// count is a power of two: it is allocated with the next power of two above
// the count it was made for, and doubles when full. So its size follows
// from gl_offs and gl_pathc alone, also for a GLOB_APPEND to the results of
// an earlier call.
char **room(glob_t *g)
{
    char **v = g->gl_pathv;
    size_t used = g->gl_offs + g->gl_pathc + 1;
    if (v != nullptr && (used & (used - 1)) != 0)
        return v;
    if (used >= 1u << 28)
        return nullptr;
    auto *grown = static_cast<char **>(realloc(v, (2u << (31 - __builtin_clz(used))) * sizeof(char *)));
    if (grown != nullptr) {
        if (v == nullptr)
            memset(grown, 0, g->gl_offs * sizeof(char *));
        g->gl_pathv = grown;
    }
    return grown;
}
}

void glob_add(GlobState &s, const char *text, size_t n)
{
    glob_t *g = s.glob;
    char **v = room(g), *copy;
    if (v == nullptr || (copy = strndup(text, n)) == nullptr) {
        s.status = GLOB_NOSPACE;
        return;
    }
    v[g->gl_offs + g->gl_pathc++] = copy;
    v[g->gl_offs + g->gl_pathc] = nullptr;
}
}
