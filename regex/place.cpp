// The descent: given the whole match, each subexpression's part of it, over
// the match alone. At a node with groups inside, a backward pass from the
// node's end keeps the automaton's state at each position: the states from
// which the node can still end exactly there. Forward passes then give
// each element, from the left, the longest part whose end the next element
// can go on from, and the descent goes on into the parts. The cache is not
// emptied under the states kept (see Scan::intern).
#include "regex/internal.h"

namespace rt {
// Keeps in marks, for each p in [i, j], the backward state of the range
// [in, out) at p from `out` at j. False when there is no memory for it.
bool Scan::mark(u32 in, u32 out, u32 i, u32 j)
{
    marks_from = i;
    DState *s = start(dfa_kind(in, out, kind_backward), j);
    for (u32 p = j; s != nullptr; p--) {
        marks[p - i] = s;
        if (p == i)
            return true;
        u32 t = p > 1 ? at(s->row(), prog->offset[text[p - 1]] + prog->look[text[p - 2]]) : step_stop;
        s = t != step_stop ? of_row(t & ~3u) : step(s, p);
    }
    return false;
}

// The furthest position in [c, j] at which the element laid out over
// [in, in + size) from c can end with its end state marked there; none if
// there is none. With `nonempty`, ending at c does not count.
u32 Scan::longest(u32 in, u32 size, u32 c, u32 j, bool nonempty)
{
    DState *s = start(dfa_kind(in, in + size, 0), c);
    u32 e = s != nullptr ? pass(s, c, j, pass_last, in + size) : none;
    return nonempty && e == c ? none : e;
}

// Node n, laid out from its first state plus delta, matches exactly [i, j]:
// gives the groups inside it their parts. Of a repeat only the last
// iteration counts; each iteration is the longest that lets the rest
// finish, and one that matches nothing is made only when the repeat needs
// it, or when the repeat matches nothing and its operand can.
void Scan::place(u32 n, u32 i, u32 j, u32 delta)
{
    const Node *nodes = prog->nodes;
    const Node &node = nodes[n];
    if (node.first_group == node.end_group || failed)
        return;
    if (node.kind == node_group) {
        cap[node.value] = regmatch_t{static_cast<regoff_t>(i), static_cast<regoff_t>(j)};
        return place(node.child, i, j, delta);
    }
    u32 in = node.in + delta, c = node.child;
    // In a sequence, an element of fixed length needs no pass, nor does
    // the last whose length varies: it ends where the fixed ones after it
    // begin. Only when another varies are the marks needed.
    u32 last = none, tail = 0, varying = node.kind == node_concat ? 0 : 2;
    for (u32 k = c; k != none; k = nodes[k].next)
        if (nodes[k].min_len == nodes[k].max_len) {
            tail += nodes[k].min_len;
        } else {
            last = k;
            tail = 0;
            varying++;
        }
    if (varying > 1 && !mark(in, in + node.size, i, j))
        return;
    u32 next = none, inner = delta, from = i, to = j, p = i;
    if (node.kind == node_concat) {
        for (; c != none && p != none; c = nodes[c].next) {
            const Node &e = nodes[c];
            if (e.next == none)
                p = j;
            else if (e.min_len == e.max_len)
                p += e.min_len;
            else
                p = c == last ? j - tail : longest(e.in + delta, e.size, p, j, false);
            span_end[c] = p;
        }
    } else if (node.kind == node_alt) {
        while (c != none && !marked(i, nodes[c].in + delta))
            c = nodes[c].next;
        next = c;
    } else {
        u32 body = nodes[c].size;
        for (u32 t = 0; t != node.max; t++) {
            u32 at = in + copy_at(node, body, t);
            u32 e = p;
            if (p == j && ((t >= node.min && t > 0) || !marked(j, at)))
                break;
            if (p != j && (e = longest(at, body, p, j, t >= node.min)) == none)
                break;
            next = c;
            inner = at - nodes[c].in;
            from = p;
            to = p = e;
        }
    }
    if (failed || p == none)   // only out of memory
        return;
    if (node.kind == node_concat)
        for (u32 q = i, k = node.child; k != none; q = span_end[k], k = nodes[k].next)
            place(k, q, span_end[k], delta);
    else if (next != none)
        place(next, from, to, inner);
}
}
