// The descent's passes by simulation, where the automaton's cache cannot
// keep its states: a row of bits per position marks where each state can
// still finish a node, and forward passes follow marked states only. Every
// pass is linear in the text it covers.
#include <stdlib.h>
#include "regex/internal.h"

namespace rt {
namespace {
bool marked(const u32 *row, u32 bit) { return row[bit >> 5] >> (bit & 31) & 1; }
}

// One row per position from i to j, bit x - in for state x of [in, out]:
// from x at that position, the text up to j leads to `out` exactly at j.
// Null when there is no memory for it.
u32 *Matcher::backward(u32 in, u32 out, u32 i, u32 j)
{
    u32 words = (out - in) / 32 + 1;
    u64 bytes = static_cast<u64>(j - i + 1) * words * 4;
    u32 *rows = bytes < 0x40000000 ? static_cast<u32 *>(calloc(1, static_cast<u32>(bytes))) : nullptr;
    if (rows == nullptr) {
        failed = true;
        return nullptr;
    }
    filter_from = i;
    filter_words = words;
    filter_base = in;
    for (u32 p = j + 1; p-- > i;) {
        u32 *row = rows + (p - i) * words;
        auto mark = [row](u32 bit) { row[bit >> 5] |= 1u << (bit & 31); };
        if (p == j) {
            mark(out - in);
        } else {
            for (u32 x = in; x < out; x++)
                if (prog->states[x].op <= op_any && consumes(prog->states[x], text[p]) && marked(row + words, x + 1 - in))
                    mark(x - in);
        }
        // A state that leads to a marked one without reading is marked too.
        // Sweeps go from the last state back, so one sweep settles every
        // forward split; a loop's jump back needs another.
        for (bool changed = true; changed;) {
            changed = false;
            for (u32 x = out; x-- > in;) {
                const State &st = prog->states[x];
                bool leads = st.op == op_split ? marked(row, st.a - in) || marked(row, st.b - in)
                                               : st.op == op_assert && holds(st.arg, p) && marked(row, x + 1 - in);
                if (leads && !marked(row, x - in)) {
                    mark(x - in);
                    changed = true;
                }
            }
        }
    }
    return rows;
}

// The furthest position in [c, j] at which an element that starts in state
// `in` at c can be left through `exit`, following marked states only;
// `none` if there is none. With `nonempty`, leaving at c does not count.
u32 Matcher::longest(u32 in, u32 exit, u32 c, u32 j, bool nonempty)
{
    u32 best = none;
    advance();
    if (closure(in, c, exit) && !nonempty)
        best = c;
    for (u32 p = c; p < j; p++) {
        swap_lists();
        if (count == 0)
            break;
        advance();
        for (u32 k = 0; k < count; k++)
            if (consumes(prog->states[list[k]], text[p]) && closure(list[k] + 1, p + 1, exit))
                best = p + 1;
    }
    return best;
}
}
