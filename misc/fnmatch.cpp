// fnmatch: shell-style patterns in the C locale, matched one path component
// at a time under FNM_PATHNAME, else in one piece.
#include <fnmatch.h>
#include <ctype.h>
#include "ctype/internal.h"
#include "string/internal.h"

namespace rt {
namespace {
bool escapes(int flags) { return (flags & FNM_NOESCAPE) == 0; }

// One member of a bracket expression, escaped or not; p advances past it.
u8 member(const char *&p, const char *end, int flags)
{
    if (*p == '\\' && escapes(flags) && p + 1 < end)
        p++;
    return static_cast<u8>(*p++);
}

// The bracket expression whose first member is at p: whether c, or its
// case partner alt under FNM_CASEFOLD, is in it (a class is tested with c
// alone; an unknown class makes the expression match nothing), and where
// it ends. Null when it has no closing ']' before end: its '[' is then an
// ordinary character.
const char *bracket(const char *p, const char *end, u8 c, u8 alt, int flags, bool &matched)
{
    bool negate = p < end && (*p == '!' || *p == '^');
    bool hit = false, valid = true;
    p += negate;
    for (const char *first = p;; ) {
        if (p >= end)
            return nullptr;
        if (*p == ']' && p != first)
            break;
        if (p[0] == '[' && p[1] == ':') {
            const char *close = p + 2;
            while (close + 1 < end && (close[0] != ':' || close[1] != ']'))
                close++;
            if (close + 1 < end) {
                int cls = class_number(p + 2, static_cast<u32>(close - p - 2));
                valid = valid && cls >= 0;
                hit = hit || (cls >= 0 && in_class(static_cast<u32>(cls), c));
                p = close + 2;
                continue;
            }
        }
        u8 low = member(p, end, flags), high = low;
        if (p + 1 < end && p[0] == '-' && p[1] != ']') {
            p++;
            high = member(p, end, flags);
        }
        hit = hit || (c >= low && c <= high) || (alt >= low && alt <= high);
    }
    matched = valid && hit != negate;
    return p + 1;
}

// How many pattern bytes the element at p spends matching c: 0 when it
// does not match.
u32 match_one(const char *p, const char *end, u8 c, int flags)
{
    u8 alt = (flags & FNM_CASEFOLD) != 0 ? static_cast<u8>(isupper(c) ? tolower(c) : toupper(c)) : c;
    u8 want = static_cast<u8>(*p);
    if (want == '?')
        return 1;
    if (want == '[') {
        bool hit;
        if (const char *after = bracket(p + 1, end, c, alt, flags, hit))
            return hit ? static_cast<u32>(after - p) : 0;
    }
    u32 length = 1;
    if (want == '\\' && escapes(flags)) {
        if (p + 1 == end)
            return 0;           // a backslash with nothing to escape matches nothing
        want = static_cast<u8>(p[1]);
        length = 2;
    }
    return want == c || want == alt ? length : 0;
}

// The pattern p..pend against the string s..send. Only the last '*' is
// remembered: when the rest fails, that star takes one more byte and the
// rest is tried again, which is enough because any earlier star's choice
// can be shifted onto it. The cost is at most pattern times string.
bool match_piece(const char *p, const char *pend, const char *s, const char *send, int flags)
{
    const char *star = nullptr, *resume = nullptr;
    for (;;) {
        if (p < pend && *p == '*') {
            star = ++p;
            resume = s;
            continue;
        }
        if (p == pend && (s == send || ((flags & FNM_LEADING_DIR) != 0 && *s == '/')))
            return true;
        u32 n = p < pend && s < send ? match_one(p, pend, static_cast<u8>(*s), flags) : 0;
        if (n != 0) {
            p += n;
            s++;
        } else if (star == nullptr || resume == send) {
            return false;
        } else {
            p = star;
            s = ++resume;
        }
    }
}

// The end of the pattern's component at p: its next '/' or "\/".
const char *component_end(const char *p, int flags)
{
    for (; *p != 0 && *p != '/'; p++) {
        if (*p == '\\' && escapes(flags) && p[1] != 0) {
            if (p[1] == '/')
                break;
            p++;
        }
    }
    return p;
}

bool literal_period(const char *p, int flags) { return *p == '.' || (*p == '\\' && escapes(flags) && p[1] == '.'); }
}
}

extern "C" int fnmatch(const char *pattern, const char *string, int flags)
{
    bool path = (flags & FNM_PATHNAME) != 0;
    const char *p = pattern, *s = string;
    for (;;) {
        const char *pend = path ? rt::component_end(p, flags) : p + rt::str_span(p, "", 1);
        const char *send = s + rt::str_span(s, path ? "/" : "", 1);
        if ((flags & FNM_PERIOD) != 0 && *s == '.' && (path || s == string) && !rt::literal_period(p, flags))
            return FNM_NOMATCH;
        if (!rt::match_piece(p, pend, s, send, flags))
            return FNM_NOMATCH;
        if (*pend == 0)
            return *send == 0 || (flags & FNM_LEADING_DIR) != 0 ? 0 : FNM_NOMATCH;
        if (*send == 0)
            return FNM_NOMATCH;
        p = pend + (*pend == '\\' ? 2 : 1);
        s = send + 1;
    }
}
