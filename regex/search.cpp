// The search by simulation, where the deterministic automaton gives up: all
// states of the program followed at once, one text position at a time,
// each state tagged with where its match began.
#include "regex/internal.h"

namespace rt {
bool Matcher::holds(u8 assertion, u32 p) const
{
    // text[length] is the terminator: no word byte, no newline.
    u8 left = p == 0 ? (eflags & REG_NOTBOL ? 0 : ctx_line) : byte_ctx(*prog, text[p - 1]);
    u8 right = p == length ? (eflags & REG_NOTEOL ? 0 : ctx_line) : byte_ctx(*prog, text[p]);
    return assertion_holds(assertion, left, right);
}

// Adds to the next list every consuming state that s leads to at position
// p through splits and assertions that hold there, each tagged with
// `start`. A state already reached at p is not followed again: the thread
// that reached it first keeps it. Gives whether `exit` was reached.
bool Matcher::closure(u32 s, u32 p, u32 exit)
{
    const State *states = prog->states;
    bool reached = false;
    u32 top = 0;
    for (u32 x = s;;) {
        if (seen[x] != gen) {
            seen[x] = gen;
            const State &st = states[x];
            if (x == exit) {
                reached = true;
            } else if (st.op == op_split) {
                // Each split is followed once, so the stack holds fewer
                // entries than there are states. A jump pushes nothing.
                if (st.b != st.a)
                    stack[top++] = st.b;
                x = st.a;
                continue;
            } else if (st.op == op_assert) {
                if (holds(st.arg, p)) {
                    x++;
                    continue;
                }
            } else {
                next_list[next_count] = x;
                next_starts[next_count++] = start;
            }
        }
        if (top == 0)
            return reached;
        x = stack[--top];
    }
}

void Matcher::swap_lists()
{
    u32 *l = list, *s = starts;
    list = next_list;
    starts = next_starts;
    next_list = l;
    next_starts = s;
    count = next_count;
}

// The longest of the leftmost matches that begin at `from` or later, into
// cap[0]. The threads of a list are in the order of their starts, so once a
// match is known, those that began after it are dropped. With `any`, the
// first match found will do.
bool Matcher::search(u32 from, bool any)
{
    const Program &pg = *prog;
    u32 so = none, eo = 0;
    bool skip = pg.nodes[pg.root].min_len > 0;
    advance();
    for (u32 p = from;; p++) {
        // The next list holds the states at p; a new thread may join it.
        if (so == none) {
            if (skip && next_count == 0) {
                while (p < length && !in_set(pg.first, text[p]))
                    p++;
                advance();   // states the step marked at the old p are not marked here
            }
            start = p;
            if (closure(0, p, pg.match_state))
                so = eo = p;
        }
        swap_lists();
        if (p == length || (so != none && (any || count == 0)))
            break;
        advance();
        u8 c = text[p];
        for (u32 k = 0; k < count && (so == none || starts[k] <= so); k++) {
            start = starts[k];
            if (consumes(pg.states[list[k]], c) && closure(list[k] + 1, p + 1, pg.match_state) &&
                (so == none || start < so || p + 1 > eo)) {
                so = start;
                eo = p + 1;
            }
        }
    }
    if (so == none)
        return false;
    cap[0] = regmatch_t{static_cast<regoff_t>(so), static_cast<regoff_t>(eo)};
    return true;
}
}
