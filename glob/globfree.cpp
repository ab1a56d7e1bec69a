// globfree: the paths and the vector of a glob result.
#include <glob.h>
#include <stdlib.h>

extern "C" void globfree(glob_t *g)
{
    if (g->gl_pathv != nullptr) {
        for (size_t i = 0; i < g->gl_pathc; i++)
            free(g->gl_pathv[g->gl_offs + i]);
        free(g->gl_pathv);
    }
    g->gl_pathc = 0;
    g->gl_pathv = nullptr;
}
