// The deterministic automaton's states: the closures of the program's
// states at a position, the start states and the transitions, made the
// first time the text leads to them (regex/cache.cpp keeps them).
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
constexpr u16 end_of_group = 0xffff;
constexpr u32 modes = kind_unanchored | kind_last;

bool consumes(const Program &prog, u32 x, u8 c)
{
    const State &st = prog.states[x];
    if (st.op == op_byte)
        return c == st.arg;
    return st.op == op_any || (st.op == op_set && in_set(prog.sets[st.a], c));
}

// A closure: the states reached without reading from those added, at a
// position whose contexts are left and right, appended to prog.members.
// Forward, it keeps the consuming states and `out`, where it stops;
// backward, every state of [in, out] it reaches. A state reached before in
// the same closure is not taken again.
struct Closure {
    Program &prog;
    u32 in, out, gen, top, count, group;
    u8 left, right;
    bool backward;

    Closure(Program &p, u32 kind, u32 ctx)
        : prog(p), in(kind & 0x3fff), out(kind >> 14 & 0x3fff), gen(++p.stamp_gen), top(0), count(0), group(0),
          left(static_cast<u8>(ctx >> 2)), right(ctx & 3), backward(kind & kind_backward)
    {
        if (gen == 0) {   // the stamps wrapped: none may look current
            memset(p.stamp, 0, (p.match_state + 1) * 4);
            gen = p.stamp_gen = 1;
        }
    }
    void add(u32 x)
    {
        if (prog.stamp[x] != gen) {
            prog.stamp[x] = gen;
            prog.work[top++] = static_cast<u16>(x);
        }
    }
    void run();
    bool close();
};

void Closure::run()
{
    while (top != 0) {
        u32 y = prog.work[--top];
        const State &st = prog.states[y];
        if (backward) {
            prog.members[count++] = static_cast<u16>(y);
            for (u32 k = prog.split_to[y]; k != 0; k = prog.split_next[k - 1])
                if ((k - 1) / 2 >= in && (k - 1) / 2 < out)
                    add((k - 1) / 2);
            if (y > in && prog.states[y - 1].op == op_assert && assertion_holds(prog.states[y - 1].arg, left, right))
                add(y - 1);
        } else if (y == out || st.op <= op_any) {
            prog.members[count++] = static_cast<u16>(y);
        } else if (st.op == op_split) {
            add(st.b);   // a is taken first: the members come out mostly in order
            add(st.a);
        } else if (assertion_holds(st.arg, left, right)) {
            add(y + 1);
        }
    }
    // Sorted: a set has one form. The order is mostly ascending already.
    u16 *m = prog.members + group;
    for (u32 k = 1; k < count - group; k++) {
        u16 v = m[k];
        u32 h = k;
        for (; h > 0 && m[h - 1] > v; h--)
            m[h] = m[h - 1];
        m[h] = v;
    }
}

// Ends a forward group: its members, sorted, then a mark unless there are
// none. Gives whether it reaches `out`.
bool Closure::close()
{
    run();
    bool reached = count != group && prog.members[count - 1] == out;
    if (count != group)
        prog.members[count++] = end_of_group;
    group = count;
    return reached;
}

}

u8 byte_ctx(const Program &prog, u8 c)
{
    u8 bits = (c == '\n' && (prog.cflags & REG_NEWLINE) ? ctx_line : 0) | (is_word_byte(c) ? ctx_word : 0);
    return bits & prog.contexts;
}

bool assertion_holds(u8 assertion, u8 left, u8 right)
{
    switch (assertion) {
    case assert_bol: return left & ctx_line;
    case assert_eol: return right & ctx_line;
    case assert_word_start: return !(left & ctx_word) && (right & ctx_word);
    case assert_word_end: return (left & ctx_word) && !(right & ctx_word);
    case assert_word_edge: return (left ^ right) & ctx_word;
    default: return !((left ^ right) & ctx_word);
    }
}

// The list in prog.members as a state of `kind` at a position of contexts
// ctx, which only a state that begins threads keeps.
DState *Scan::settle(u32 kind, u32 ctx, u32 count, u8 flags)
{
    if ((kind & kind_backward) && count != 0 && prog->members[0] == (kind & 0x3fff))
        flags |= dstate_accept;
    if (!(kind & modes)) {
        ctx = 0;
        if (count == 0)
            flags |= dstate_dead;
    }
    return intern(kind, ctx, count, flags);
}

DState *Scan::start(u32 kind, u32 p) { return start_at(kind, left_ctx(p) << 2 | right_ctx(p)); }

// The state at a position of contexts ctx before any byte is read. A
// forward one that begins threads holds those begun there; if they accept
// at once (the empty string), no more begin after them.
DState *Scan::start_at(u32 kind, u32 ctx)
{
    auto *slot = &prog->cache->starts[(kind ^ kind >> 13 ^ ctx * 5) & 31];
    if (slot->state != nullptr && slot->kind == kind && slot->ctx == ctx)
        return slot->state;
    u32 first = kind;
    Closure cl(*prog, kind, ctx);
    cl.add(kind & kind_backward ? cl.out : cl.in);
    u8 flags = 0;
    if (kind & kind_backward)
        cl.run();
    else if (cl.close())
        flags = dstate_accept;
    if (kind & kind_unanchored) {
        flags |= dstate_begins;
        if (flags & dstate_accept)
            kind ^= kind_unanchored | kind_last;
    }
    DState *s = settle(kind, ctx, cl.count, flags);
    if (s != nullptr) {
        slot = &prog->cache->starts[(first ^ first >> 13 ^ ctx * 5) & 31];
        slot->kind = first;
        slot->ctx = ctx;
        slot->state = s;
    }
    return s;
}

// The state after s when byte c is read; `look` holds the context bits of
// the byte beyond it (or of the text's edge there). Recorded in s's row at
// `place` unless the cache was emptied meanwhile.
//
// A forward state is a list of groups of threads, by the position they
// began at, the earliest first; a state reached by two keeps the earlier.
// Only a start state keeps the threads that begin at its position; the
// others step them as the start state does, whose transition is made once
// (depth 1) and read again. Once a group reaches the end, those after it
// can no longer give the leftmost match: they go, and no thread begins
// after.
DState *Scan::next(DState *s, u8 c, u32 place, u8 look, u32 depth)
{
    Program &pg = *prog;
    u32 kind = s->kind, mode = kind & modes, epoch = pg.epoch, count = s->count, from = s->ctx;
    u32 fresh = (kind & ~modes) | kind_unanchored;
    bool backward = kind & kind_backward, begins = s->flags & dstate_begins, begun = false;
    u8 mine = byte_ctx(pg, c);
    u32 ctx = backward ? look << 2 | mine : mine << 2 | look;
    u16 *held = pg.held + depth * 2 * (pg.match_state + 1);
    memcpy(held, s->set(pg.stride), count * 2);
    DState *then = nullptr;
    if (mode == kind_unanchored) {
        // Whether the threads begun after the byte accept at once.
        DState *at = start_at(fresh, ctx);
        if (at == nullptr)
            return nullptr;
        begun = at->flags & dstate_accept;
    }
    if (mode != 0 && !begins) {
        DState *first = start_at(fresh, from);
        if (first == nullptr)
            return nullptr;
        u32 t = first->row()[place / 4];
        if ((then = t != step_stop ? of_row(t & ~3u) : next(first, c, place, look, 1)) == nullptr)
            return nullptr;
    }
    Closure cl(pg, kind, ctx);
    bool reached = false;
    if (backward) {
        for (u32 k = 0; k < count; k++) {
            u32 y = held[k];
            if (y > cl.in && pg.states[y - 1].op <= op_any && consumes(pg, y - 1, c))
                cl.add(y - 1);
        }
        cl.run();
    } else {
        for (u32 k = 0; k < count && !reached; k++) {
            for (; held[k] != end_of_group; k++)
                if (held[k] != cl.out && consumes(pg, held[k], c))
                    cl.add(held[k] + 1u);
            reached = cl.close();
        }
        if (then != nullptr && !(then->flags & dstate_begins) && !reached) {
            const u16 *set = then->set(pg.stride);
            for (u32 k = 0; k < then->count; k++)
                if (set[k] != end_of_group)
                    cl.add(set[k]);
            reached = cl.close();
        }
        // An end reached: no new threads. Else those begun after the byte,
        // if they accept at once, are the last begun.
        kind &= ~modes;
        if (!reached && mode == kind_unanchored)
            kind |= begun ? kind_last : kind_unanchored;
    }
    DState *t = (kind & kind_unanchored) && cl.count == 0
                    ? start_at(fresh, ctx)
                    : settle(kind, ctx, cl.count, reached || (kind & kind_last) ? dstate_accept : 0);
    if (t != nullptr && pg.epoch == epoch) {
        bool stop = (t->flags & dstate_dead) || ((t->flags & dstate_begins) && (t->kind & kind_unanchored) && pg.literal >= 0);
        u32 bits = (t->flags & dstate_accept ? u32{step_accept} : 0) | (stop ? u32{step_stop} : 0);
        s->row()[place / 4] = reinterpret_cast<u32>(t->row()) | bits;
    }
    return t;
}
}
