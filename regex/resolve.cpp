// The descent by simulation, where the automaton gave up: given the whole
// match, each subexpression's part of it. At a node with groups inside, a
// backward pass over the node's part of the text marks the states that can
// still end the node exactly where it ends; then forward passes that follow
// only marked states give each element, from the left, the longest part
// that lets the rest finish, and the descent goes on into the parts. Every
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

// Node n, laid out from its first state plus delta, matches exactly [i, j]:
// gives the groups inside it their parts. Of a repeat only the last
// iteration counts; each iteration is the longest that lets the rest
// finish, and one that matches nothing is made only when the repeat needs
// it, or when the repeat matches nothing and its operand can.
void Matcher::resolve(u32 n, u32 i, u32 j, u32 delta)
{
    const Node *nodes = prog->nodes;
    const Node &node = nodes[n];
    if (failed || node.first_group == node.end_group)
        return;
    if (node.kind == node_group) {
        cap[node.value] = regmatch_t{static_cast<regoff_t>(i), static_cast<regoff_t>(j)};
        return resolve(node.child, i, j, delta);
    }
    u32 in = node.in + delta;
    u32 *rows = backward(in, in + node.size, i, j);
    if (rows == nullptr)
        return;
    filter = rows;
    u32 next = none, inner = delta, from = i, to = j, c = node.child;
    if (node.kind == node_concat) {
        for (u32 p = i; c != none; c = nodes[c].next) {
            if (nodes[c].next != none)
                p = longest(nodes[c].in + delta, nodes[c].in + delta + nodes[c].size, p, j, false);
            span_end[c] = nodes[c].next != none ? p : j;
        }
    } else if (node.kind == node_alt) {
        while (c != none && !marked(rows, nodes[c].in + delta - in))
            c = nodes[c].next;
        next = c;
    } else {
        u32 body = nodes[c].size;
        for (u32 t = 0, p = i; t != node.max; t++) {
            u32 at = in + copy_at(node, body, t);
            u32 e = p;
            if (p == j && ((t >= node.min && t > 0) || !marked(rows + (j - i) * filter_words, at - in)))
                break;
            if (p != j && (e = longest(at, at + body, p, j, t >= node.min)) == none)
                break;
            next = c;
            inner = at - nodes[c].in;
            from = p;
            to = p = e;
        }
    }
    free(rows);
    filter = nullptr;
    if (node.kind == node_concat)
        for (u32 p = i, k = node.child; k != none; p = span_end[k], k = nodes[k].next)
            resolve(k, p, span_end[k], delta);
    else if (next != none)
        resolve(next, from, to, inner);
}
}
