// Bracket expressions, the character classes and the byte sets behind them.
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
// One element at the cursor: a byte, "[.x.]" or "[=x=]" of one byte (its
// value), or "[:name:]" (256 + the class). `none` on error.
u32 element(Parser &ps)
{
    const u8 *p = ps.p;
    if (p[0] != '[' || (p[1] != ':' && p[1] != '.' && p[1] != '=')) {
        ps.p++;
        return p[0];
    }
    u8 kind = p[1];
    const u8 *name = p + 2, *end = name;
    while (*end != 0 && (end[0] != kind || end[1] != ']'))
        end++;
    if (*end == 0)
        return parse_error(ps, REG_EBRACK);
    ps.p = end + 2;
    u32 length = static_cast<u32>(end - name);
    if (kind != ':')
        return length == 1 ? name[0] : parse_error(ps, REG_ECOLLATE);
    int cls = class_number(reinterpret_cast<const char *>(name), length);
    return cls >= 0 ? 256 + static_cast<u32>(cls) : parse_error(ps, REG_ECTYPE);
}
}

u32 new_set(Parser &ps)
{
    if (ps.set_count == ps.set_cap) {
        u32 cap = ps.set_cap * 2 + 4;
        void *grown = ps.set_count < max_states ? realloc(ps.sets, cap * sizeof(ByteSet)) : nullptr;
        if (grown == nullptr)
            return parse_error(ps, REG_ESPACE);
        ps.sets = static_cast<ByteSet *>(grown);
        ps.set_cap = cap;
    }
    memset(ps.sets[ps.set_count], 0, sizeof(ByteSet));
    return ps.set_count++;
}

u32 set_node(Parser &ps, u32 set, bool negated)
{
    ByteSet &s = ps.sets[set];
    if (ps.cflags & REG_ICASE)
        for (u32 c = 0; c < 256; c++)
            if (in_set(s, static_cast<u8>(c))) {
                add_to_set(s, static_cast<u8>(tolower(static_cast<int>(c))));
                add_to_set(s, static_cast<u8>(toupper(static_cast<int>(c))));
            }
    if (negated) {
        for (u32 &w : s)
            w = ~w;
        if (ps.cflags & REG_NEWLINE)
            s['\n' >> 5] &= ~(1u << ('\n' & 31));
    }
    return leaf(ps, node_set, 0, set);
}

// A ']' right after the '[' or '[^' is a member; a '-' first or last is a
// member; a range runs between two bytes in byte order.
u32 parse_bracket(Parser &ps)
{
    u32 set = new_set(ps);
    if (set == none)
        return none;
    bool negated = *ps.p == '^';
    ps.p += negated;
    for (bool first = true;; first = false) {
        if (*ps.p == 0)
            return parse_error(ps, REG_EBRACK);
        if (*ps.p == ']' && !first)
            break;
        u32 lo = element(ps), hi = lo;
        if (lo == none)
            return none;
        if (ps.p[0] == '-' && ps.p[1] != ']' && ps.p[1] != 0) {
            ps.p++;
            hi = element(ps);
            if (hi == none)
                return none;
            if (lo > 255 || hi > 255 || hi < lo)
                return parse_error(ps, REG_ERANGE);
        }
        for (u32 c = 0; c < 256; c++)
            if (lo > 255 ? in_class(lo - 256, static_cast<u8>(c)) : c >= lo && c <= hi)
                add_to_set(ps.sets[set], static_cast<u8>(c));
    }
    ps.p++;
    return set_node(ps, set, negated);
}
}
