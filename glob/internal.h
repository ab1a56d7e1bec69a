// The state of one glob call, shared by its steps: brace expansion, the
// walk through the directories, the vector of results.
#ifndef TERN_GLOB_INTERNAL_H
#define TERN_GLOB_INTERNAL_H
#include <glob.h>
#include <limits.h>
#include <string.h>
#include "internal/base.h"

namespace rt {
// The brace steps one call may take: every '{' met and every alternative
// taken, each time ({a,b}{c,d} takes nine). It bounds the patterns made,
// the depth of the expansion and the scans for closing braces.
constexpr u32 max_brace_steps = 4096;

struct GlobState {
    glob_t *glob;
    int flags;
    int (*errfunc)(const char *, int);
    int status;             // 0, or GLOB_NOSPACE or GLOB_ABORTED: the search stops
    bool escapes;           // a backslash escapes the next byte
    u32 brace_steps;        // brace steps taken
    char *out;              // the pattern being matched, braces expanded
    const char *end;        // its end
    char path[PATH_MAX + 1];  // the path so far; room for GLOB_MARK's slash

    // Puts c at path[length], counting it also where it does not fit: a
    // path of PATH_MAX bytes or more is given up where it is used.
    [[gnu::always_inline]] void put(u32 &length, char c)
    {
        if (length < PATH_MAX)
            path[length] = c;
        length++;
    }
};

// Adds a copy of the n bytes at text to the results; status becomes
// GLOB_NOSPACE when memory runs out.
void glob_add(GlobState &s, const char *text, size_t n);
// Whether text has a wildcard: any of *, ? and [, escaped or not (fnmatch
// then matches an escaped one as itself).
inline bool glob_magic(const char *text) { return strpbrk(text, "*?[") != nullptr; }
// Copies the pattern at p to s.out (each slash a NUL: components end
// there), one choice of each brace group at a time under GLOB_BRACE, and
// matches each pattern so made. o is where p's copy goes; `open` groups
// enclose p.
void glob_braces(GlobState &s, char *o, const char *p, u32 open);
// Matches the pattern s.out..s.end (components NUL-separated): a leading ~
// under GLOB_TILDE, then the walk through the directories.
void glob_pattern(GlobState &s);
// A directory at path[0..length) could not be opened or read (errno says
// why): the caller's error function hears of it, and it or GLOB_ERR may end
// the search.
void glob_trouble(GlobState &s, u32 length);
}

#endif
