/* fnmatch.h: shell-style patterns matched against names and paths. */
#ifndef _FNMATCH_H
#define _FNMATCH_H
#include <bits/cdecl.h>

/* The result when the string does not match (a match gives 0). */
#define FNM_NOMATCH 1

/* flags */
#define FNM_PATHNAME 0x01    /* a slash is matched only by a slash */
#define FNM_NOESCAPE 0x02    /* a backslash is an ordinary character */
#define FNM_PERIOD 0x04      /* a leading period is matched only by a period */
#define FNM_LEADING_DIR 0x08 /* the pattern may match the string up to a slash */
#define FNM_CASEFOLD 0x10    /* letters match either case */
#define FNM_FILE_NAME FNM_PATHNAME
#define FNM_IGNORECASE FNM_CASEFOLD

__TERN_BEGIN
int fnmatch(const char *, const char *, int);
__TERN_END
#endif
