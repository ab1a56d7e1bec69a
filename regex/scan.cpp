// The passes of the deterministic automaton over the text, and the search
// for the longest of the leftmost matches with them.
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
// The row a transition without bits leads to.
const u32 *row_of(u32 t) { return reinterpret_cast<const u32 *>(t); }

// The loops that follow transitions already made, until one is flagged or
// not made (its value), or a bound (0). Forward for a program without
// assertions: the terminator's transitions are never made.
u32 run(const u32 *&row, const u8 *&q, const u16 *offset)
{
    for (;; q++) {
        u32 t = at(row, offset[*q]);
        if (t & 3)
            return t;
        row = row_of(t);
    }
}

// Forward to `end`, which is within the text.
u32 run_to(const u32 *&row, const u8 *&q, const u8 *end, const u16 *offset, const u8 *ctx)
{
    for (; q != end; q++) {
        u32 t = at(row, offset[q[0]] + ctx[q[1]]);
        if (t & 3)
            return t;
        row = row_of(t);
    }
    return 0;
}

// Backward to `end`, at least one byte after the text's start.
u32 run_back(const u32 *&row, const u8 *&q, const u8 *end, const u16 *offset, const u8 *ctx)
{
    for (; q != end; q--) {
        u32 t = at(row, offset[q[-1]] + ctx[q[-2]]);
        if (t & 3)
            return t;
        row = row_of(t);
    }
    return 0;
}
}

u32 Scan::size()
{
    if (length == none)
        length = static_cast<u32>(strlen(reinterpret_cast<const char *>(text)));
    return length;
}

// The state after s at p: forward, reading text[p]; backward, text[p - 1].
DState *Scan::step(DState *s, u32 p)
{
    const Program &pg = *prog;
    u8 c, look;
    if (s->kind & kind_backward) {
        c = text[p - 1];
        look = p == 1 ? start_ctx : byte_ctx(pg, text[p - 2]);
    } else {
        c = text[p];
        look = text[p + 1] == 0 ? end_ctx : byte_ctx(pg, text[p + 1]);
    }
    u32 place = pg.offset[c] + look_place(pg, look);
    u32 t = at(s->row(), place);
    return t != step_stop ? of_row(t & ~3u) : next(s, c, place, look);
}

// From state s at p, forward up to `limit` (none: the terminator) or
// backward down to it. Gives the first position where the state accepts,
// or with pass_last the last one reached (the lowest, backward), or none;
// leaves s at the position where the pass ended. With a `member`, a
// position counts only if the descent's mark there holds it. A start state
// that only begins threads jumps to the next occurrence of the byte every
// match begins with.
u32 Scan::pass(DState *&s, u32 p, u32 limit, int mode, u32 member)
{
    const Program &pg = *prog;
    bool backward = s->kind & kind_backward;
    u32 found = none;
    for (;;) {
        if ((s->flags & dstate_accept) && (member == none || marked(p, member))) {
            found = p;
            if (mode == pass_first)
                break;
        }
        if ((s->flags & dstate_dead) || p == limit)
            break;
        if ((s->flags & dstate_begins) && (s->kind & kind_unanchored) && pg.literal >= 0 && text[p] != pg.literal) {
            const char *to = strchr(reinterpret_cast<const char *>(text + p), pg.literal);
            if (to == nullptr)
                break;
            p = static_cast<u32>(reinterpret_cast<const u8 *>(to) - text);
            if ((s = start(s->kind, p)) == nullptr)
                return none;
            continue;
        }
        const u32 *row = s->row();
        const u8 *q = text + p;
        u32 t;
        if (backward)
            t = run_back(row, q, text + (limit > 1 ? limit : 1), pg.offset, pg.look);
        else if (limit != none || pg.contexts)
            t = run_to(row, q, text + (limit != none ? limit : size()), pg.offset, pg.look);
        else
            t = run(row, q, pg.offset);
        p = static_cast<u32>(q - text);
        s = of_row(reinterpret_cast<u32>(row));
        if (t == 0 && p == limit)
            break;
        // A step the loops leave: flagged, not made yet, or beside an edge.
        if (!backward && q[0] == 0) {
            length = p;
            break;
        }
        if (t == 0 || t == step_stop) {
            if ((s = step(s, p)) == nullptr)
                return none;
            t = reinterpret_cast<u32>(s->row());
        }
        s = of_row(t & ~3u);
        p += backward ? -1 : 1;
    }
    return found;
}

// The longest of the leftmost matches: a forward pass follows the threads
// by where they began and finds where it ends (with `any`, where the first
// match of any ends); a backward pass from there finds where it begins. A
// pattern that begins with ^ needs the forward pass only.
bool Scan::find(u32 &so, u32 &eo, bool any)
{
    const Program &pg = *prog;
    u32 all = dfa_kind(0, pg.match_state, 0);
    DState *s = start(pg.anchored ? all : all | kind_unanchored, 0);
    so = 0;
    if (s == nullptr || (eo = pass(s, 0, none, any ? pass_first : pass_last)) == none)
        return false;
    if (pg.anchored || any)
        return true;
    if (!ok() || (s = start(all | kind_backward, eo)) == nullptr)
        return false;
    so = pass(s, eo, 0, pass_last);
    return true;
}
}
