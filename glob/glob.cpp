// glob: the paths that match a pattern, in a vector of the caller's record.
#include <glob.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include "glob/internal.h"

// errno keeps its value unless the search fails.
extern "C" int glob(const char *__restrict pattern, int flags, int (*errfunc)(const char *, int), glob_t *__restrict g)
{
    int saved = errno;
    if ((flags & GLOB_DOOFFS) == 0)
        g->gl_offs = 0;
    if ((flags & GLOB_APPEND) == 0) {
        g->gl_pathc = 0;
        g->gl_pathv = nullptr;
    }
    size_t first = g->gl_pathc, length = strlen(pattern);
    rt::GlobState s;
    s.glob = g;
    s.flags = flags;
    s.errfunc = errfunc;
    s.status = 0;
    s.escapes = (flags & GLOB_NOESCAPE) == 0;
    s.brace_steps = 0;
    // Each pattern made from this one is at most as long.
    if ((s.out = static_cast<char *>(malloc(length + 1))) == nullptr)
        return GLOB_NOSPACE;
    rt::glob_braces(s, s.out, pattern, 0);
    free(s.out);
    if (s.status == 0 && g->gl_pathc == first) {
        if ((flags & GLOB_NOCHECK) != 0 || ((flags & GLOB_NOMAGIC) != 0 && !rt::glob_magic(pattern)))
            rt::glob_add(s, pattern, length);
        else
            s.status = GLOB_NOMATCH;
    }
    if (s.status == 0 || s.status == GLOB_NOMATCH)
        errno = saved;
    return s.status;
}
