/* libgen.h: the last component of a path and the directory before it. Both
   may change the string they are given and may return a constant. */
#ifndef _LIBGEN_H
#define _LIBGEN_H
#include <bits/cdecl.h>

__TERN_BEGIN
char *basename(char *);
char *dirname(char *);
__TERN_END
#endif
