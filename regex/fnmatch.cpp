// fnmatch: shell-style patterns in the C locale, matched one path component
// at a time under FNM_PATHNAME, else in one piece.
#include <fnmatch.h>
#include "ctype/internal.h"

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

// The bracket expression whose first member is at p, against c and its
// case partner alt under FNM_CASEFOLD (a class is tested with c alone): the
// pattern bytes it spends from the '[' at p[-1] when one of them is in it,
// 0 when not or when it names an unknown class (it then matches nothing),
// and `unclosed` when it has no ']' before end (its '[' is then an
// ordinary character).
constexpr u32 unclosed = 0xffffffff;
u32 bracket(const char *p, const char *end, u8 c, u8 alt, int flags)
{
    const char *open = p - 1;
    bool negate = p < end && (*p == '!' || *p == '^');
    u32 found = 0;      // 1: a member matched; 2: an unknown class
    p += negate;
    for (const char *first = p;; ) {
        if (p >= end)
            return unclosed;
        if (*p == ']' && p != first)
            break;
        if (p[0] == '[' && p[1] == ':') {
            const char *close = p + 2;
            while (close + 1 < end && (close[0] != ':' || close[1] != ']'))
                close++;
            if (close + 1 < end) {
                int cls = class_number(p + 2, static_cast<u32>(close - p - 2));
                found |= cls < 0 ? 2 : in_class(static_cast<u32>(cls), c);
                p = close + 2;
                continue;
            }
        }
        u8 low = member(p, end, flags), high = low;
        if (p + 1 < end && p[0] == '-' && p[1] != ']') {
            p++;
            high = member(p, end, flags);
        }
        found |= (c >= low && c <= high) || (alt >= low && alt <= high);
    }
    return (found ^ negate) == 1 ? static_cast<u32>(p + 1 - open) : 0;
}

// How many pattern bytes the element at p spends matching c: 0 when it
// does not match.
// Out of line: inlined into the loop of match_piece it costs 36 bytes more.
[[gnu::noinline]] u32 match_one(const char *p, const char *end, u8 c, int flags)
{
    // Case partners differ in bit 5 alone: c has one when c and c ^ 32 are
    // an upper and a lower case letter.
    u8 alt = c;
    if ((flags & FNM_CASEFOLD) != 0 && ((char_class(c) | char_class(c ^ 32)) & (class_upper | class_lower)) == (class_upper | class_lower))
        alt = c ^ 32;
    u8 want = static_cast<u8>(*p);
    if (want == '?')
        return 1;
    if (want == '[') {
        u32 n = bracket(p + 1, end, c, alt, flags);
        if (n != unclosed)
            return n;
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

// The end of the piece at p that one match_piece takes: up to the next
// stop byte ('/' under FNM_PATHNAME, else the terminator), in a pattern
// whose backslashes escape also to an escaped stop byte ("\/").
const char *piece_end(const char *p, char stop, bool escaping)
{
    for (; *p != 0 && *p != stop; p++) {
        if (escaping && *p == '\\' && p[1] != 0) {
            if (p[1] == stop)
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
    char stop = (flags & FNM_PATHNAME) != 0 ? '/' : 0;
    const char *p = pattern, *s = string;
    for (;;) {
        const char *pend = rt::piece_end(p, stop, rt::escapes(flags)), *send = rt::piece_end(s, stop, false);
        if ((flags & FNM_PERIOD) != 0 && *s == '.' && (stop != 0 || s == string) && !rt::literal_period(p, flags))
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
