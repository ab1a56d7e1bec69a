// glob_braces: the patterns a brace expression stands for, each matched in
// turn: a{b,c{d,e}}f is abf, acdf, acef.
#include <glob.h>
#include "glob/internal.h"

namespace rt {
namespace {
// From p, the end of a brace alternative: the first '}' on p's level or,
// when commas count, a ',' on it; null when there is none.
const char *alternative_end(const char *p, bool comma, bool escapes)
{
    for (u32 depth = 0; *p != 0; p++) {
        if (*p == '\\' && escapes && p[1] != 0)
            p++;
        else if (*p == '{')
            depth++;
        else if (*p == '}' && depth-- == 0)
            return p;
        else if (*p == ',' && comma && depth == 0)
            return p;
    }
    return nullptr;
}

// One more brace step (a '{' met, an alternative taken); false, with
// GLOB_NOSPACE, past the bound. A '{' costs a scan of the rest of the
// pattern to find whether it is closed, so counting each bounds the work
// on a pattern of many unclosed ones too.
bool brace_step(GlobState &s)
{
    if (++s.brace_steps > max_brace_steps)
        s.status = GLOB_NOSPACE;
    return s.status == 0;
}
}

// Recursion takes each alternative with the whole rest of the pattern after
// it; the end of an alternative (a ',' or '}' while a group is open) skips
// to the end of its group. An unclosed '{' is an ordinary byte.
void glob_braces(GlobState &s, char *o, const char *p, u32 open)
{
    for (;; p++) {
        char c = *p;
        if (c == '\\' && s.escapes && p[1] != 0) {
            *o++ = c;
            c = *++p;
        } else if (c == '{' && (s.flags & GLOB_BRACE) != 0) {
            if (!brace_step(s))
                return;
            if (alternative_end(p + 1, false, s.escapes) != nullptr) {
                for (const char *a = p; *a != '}'; a = alternative_end(a + 1, true, s.escapes)) {
                    if (!brace_step(s))
                        return;
                    glob_braces(s, o, a + 1, open + 1);
                }
                return;
            }
        } else if (open != 0 && (c == ',' || c == '}')) {
            p = alternative_end(p, false, s.escapes);
            open--;
            continue;
        } else if (c == 0) {
            break;
        }
        *o++ = c == '/' ? 0 : c;
    }
    *o = 0;
    s.end = o;
    glob_pattern(s);
}
}
