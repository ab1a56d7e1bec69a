/* glob.h: the path names that match a shell-style pattern. */
#ifndef _GLOB_H
#define _GLOB_H
#include <bits/abi.h>
#include <bits/cdecl.h>

typedef struct {
    size_t gl_pathc;    /* the paths found */
    char **gl_pathv;    /* gl_offs null pointers, the paths, a null pointer */
    size_t gl_offs;     /* the null pointers asked for with GLOB_DOOFFS */
} glob_t;

/* flags */
#define GLOB_APPEND 0x0001      /* add to the paths of an earlier call */
#define GLOB_DOOFFS 0x0002      /* gl_offs null pointers before the paths */
#define GLOB_ERR 0x0004         /* stop at a directory that cannot be read */
#define GLOB_MARK 0x0008        /* a slash after each directory */
#define GLOB_NOCHECK 0x0010     /* no match gives the pattern itself */
#define GLOB_NOESCAPE 0x0020    /* a backslash is an ordinary character */
#define GLOB_NOSORT 0x0040      /* the paths in the order they were found */
#define GLOB_PERIOD 0x0080      /* wildcards match a leading period too */
#define GLOB_BRACE 0x0100       /* {a,b} stands for a and b */
#define GLOB_NOMAGIC 0x0200     /* no match gives the pattern when it has no wildcard */
#define GLOB_TILDE 0x0400       /* ~ and ~user at the start: home directories */
#define GLOB_TILDE_CHECK 0x0800 /* the same, and no match for an unknown user */
#define GLOB_ONLYDIR 0x1000     /* directories only */

/* results other than 0 */
#define GLOB_NOSPACE 1          /* out of memory, or too many brace alternatives */
#define GLOB_ABORTED 2          /* a directory could not be read (errfunc, GLOB_ERR) */
#define GLOB_NOMATCH 3          /* nothing matched */

__TERN_BEGIN
int glob(const char *__restrict, int, int (*)(const char *, int), glob_t *__restrict);
void globfree(glob_t *);
__TERN_END
#endif
