// Matching with back-references: the tree's choices tried in the order the
// match rules prefer them, each node over an exact part of the text, so the
// first complete match found is the one to report. What follows a node is
// a chain of continuations on the stack. The cost can grow with a power of
// the text: past max_steps calls or max_depth nested ones the match ends
// with REG_ESPACE.
#include <ctype.h>
#include <stdlib.h>
#include "regex/internal.h"

namespace rt {
namespace {
// The positions from which the iterations of one pass over an unbounded
// repeat are known not to finish. What follows the repeat is the same for
// the whole pass and the groups inside are unset at each iteration, so once
// enough iterations are made, the outcome depends on the position alone:
// without this record, a failing pass would try every way to cut the text
// into iterations.
struct Failures {
    u32 *bits;
    u32 from;
};

// After a node: the rest of a sequence from `node` over [from, to], or, with
// `iterate`, the repeat `node` after `count` iterations, up to `to` (2: the
// last iteration matched nothing).
struct Cont {
    u32 node, from, to, count;
    u8 iterate;
    const Cont *next;
    Failures *failures;
};

struct Saved {
    u32 group;
    regmatch_t value;
};

struct Backtracker {
    Matcher &m;
    const Node *nodes;
    u32 steps, depth;
    bool relaxed;           // an iteration may match nothing at the end to leave its groups so
    bool wanted;            // the match tried might have needed that
    Saved *undo;
    u32 undo_count, undo_cap;

    bool leaf_matches(const Node &node, u8 c) const
    {
        return node.kind == node_byte ? c == node.arg : in_set(m.prog->sets[node.value], c);
    }
    bool resume(const Cont *k)
    {
        return k == nullptr || (k->iterate ? repeat(k->node, k->from, k->to, k->count, k->next, k->failures, k->iterate > 1)
                                           : sequence(k->node, k->from, k->to, k->next));
    }
    bool span(u32 n, u32 i, u32 j, const Cont *k);
    bool match(u32 n, u32 i, u32 j, const Cont *k);
    bool sequence(u32 n, u32 i, u32 j, const Cont *k);
    bool repeat(u32 n, u32 c, u32 j, u32 t, const Cont *k, Failures *failures, bool empty = false);
    bool iteration(u32 n, u32 c, u32 e, u32 j, u32 t, const Cont *k, Failures *failures);
    bool same_text(u32 g, u32 i, u32 length) const;
};

// Node n over exactly [i, j], then k.
bool Backtracker::span(u32 n, u32 i, u32 j, const Cont *k)
{
    const Node &node = nodes[n];
    if (++steps > max_steps || depth + 1 > max_depth)
        m.failed = true;
    if (m.failed || j - i < node.min_len || j - i > node.max_len)
        return false;
    depth++;
    bool found = match(n, i, j, k);
    depth--;
    return found;
}

bool Backtracker::match(u32 n, u32 i, u32 j, const Cont *k)
{
    const Node &node = nodes[n];
    switch (node.kind) {
    case node_byte:
    case node_set: return leaf_matches(node, m.text[i]) && resume(k);
    case node_assert: return m.holds(node.arg, i) && resume(k);
    case node_empty: return resume(k);
    case node_backref: return (steps += (j - i) / 8, same_text(node.value, i, j - i)) && resume(k);
    case node_group: {
        regmatch_t saved = m.cap[node.value];
        m.cap[node.value] = regmatch_t{static_cast<regoff_t>(i), static_cast<regoff_t>(j)};
        if (span(node.child, i, j, k))
            return true;
        m.cap[node.value] = saved;
        return false;
    }
    case node_concat: return sequence(node.child, i, j, k);
    case node_alt:
        for (u32 c = node.child; c != none; c = nodes[c].next)
            if (span(c, i, j, k))
                return true;
        return false;
    }
    const Node &child = nodes[node.child];
    if (child.kind > node_set) {
        Failures failures{nullptr, i};
        bool found = repeat(n, i, j, 0, k, node.max == unbounded ? &failures : nullptr);
        free(failures.bits);
        return found;
    }
    // A run of single bytes has only one way to be split. Long runs and
    // long comparisons cost steps too.
    steps += (j - i) / 8;
    for (u32 p = i; p < j; p++)
        if (!leaf_matches(child, m.text[p]))
            return false;
    return resume(k);
}

// Node n and its next siblings over exactly [i, j]: n as long as the rest
// allows, then shorter.
bool Backtracker::sequence(u32 n, u32 i, u32 j, const Cont *k)
{
    const Node &node = nodes[n];
    if (node.next == none)
        return span(n, i, j, k);
    u32 rest_min = 0, rest_max = 0, room = j - i;
    for (u32 c = node.next; c != none; c = nodes[c].next) {
        rest_min = add_bounded(rest_min, nodes[c].min_len);
        rest_max = add_bounded(rest_max, nodes[c].max_len);
    }
    if (rest_min > room)
        return false;
    u32 hi = room - rest_min, lo = node.min_len;
    if (hi > node.max_len)
        hi = node.max_len;
    if (rest_max < room && room - rest_max > lo)
        lo = room - rest_max;
    for (u32 t = hi; t + 1 > lo && !m.failed; t--) {
        Cont rest{node.next, i + t, j, 0, 0, k, nullptr};
        if (span(n, i, i + t, &rest))
            return true;
    }
    return false;
}

// Repeat n from c to exactly j after t iterations (the last matched
// nothing: `empty`). Iterations are as long as possible; one matches
// nothing when the repeat needs it, when the repeat matches nothing and its
// operand can, or, relaxed, at the end, to leave the groups inside empty
// for what follows (a back-reference to them).
bool Backtracker::repeat(u32 n, u32 c, u32 j, u32 t, const Cont *k, Failures *failures, bool empty)
{
    const Node &node = nodes[n];
    if (c == j) {
        if (t >= node.min && t > 0) {
            if (resume(k))
                return true;
            if (empty || t >= node.max || node.first_group == node.end_group)
                return false;
            wanted = true;
            return relaxed && iteration(n, c, c, j, t, k, failures);
        }
        return (t < node.max && iteration(n, c, c, j, t, k, failures)) || (t >= node.min && resume(k));
    }
    if (t >= node.max)
        return false;
    u32 bit = c - (failures ? failures->from : 0);
    bool known = failures && t >= node.min;
    if (known && failures->bits && (failures->bits[bit >> 5] >> (bit & 31) & 1))
        return false;
    const Node &child = nodes[node.child];
    u32 hi = j - c < child.max_len ? j : c + child.max_len;
    u32 lo = c + (t < node.min ? child.min_len : child.min_len > 0 ? child.min_len : 1);
    for (u32 e = hi; e + 1 > lo && !m.failed; e--)
        if (iteration(n, c, e, j, t, k, failures))
            return true;
    if (known && failures->bits == nullptr) {
        u32 words = (j - failures->from) / 32 + 1;
        steps += words;
        if ((failures->bits = static_cast<u32 *>(calloc(words, 4))) == nullptr)
            m.failed = true;
    }
    if (known && failures->bits)
        failures->bits[bit >> 5] |= 1u << (bit & 31);
    return false;
}

// Iteration t over [c, e], then the rest of the repeat. The groups inside
// begin the iteration unset: only the last iteration's are reported.
bool Backtracker::iteration(u32 n, u32 c, u32 e, u32 j, u32 t, const Cont *k, Failures *failures)
{
    const Node &node = nodes[n];
    u32 mark = undo_count;
    for (u32 g = node.first_group; g < node.end_group; g++) {
        if (undo_count == undo_cap) {
            u32 cap = undo_cap * 2 + 16;
            void *grown = realloc(undo, cap * sizeof(Saved));
            if (grown == nullptr) {
                m.failed = true;
                return false;
            }
            undo = static_cast<Saved *>(grown);
            undo_cap = cap;
        }
        undo[undo_count++] = Saved{g, m.cap[g]};
        m.cap[g] = regmatch_t{-1, -1};
    }
    Cont rest{n, e, j, t + 1, static_cast<u8>(c == e ? 2 : 1), k, failures};
    if (span(node.child, c, e, &rest))
        return true;
    while (undo_count > mark) {
        undo_count--;
        m.cap[undo[undo_count].group] = undo[undo_count].value;
    }
    return false;
}

bool Backtracker::same_text(u32 g, u32 i, u32 length) const
{
    regmatch_t r = m.cap[g];
    if (r.rm_so < 0 || static_cast<u32>(r.rm_eo - r.rm_so) != length)
        return false;
    const u8 *a = m.text + r.rm_so, *b = m.text + i;
    bool fold = m.prog->cflags & REG_ICASE;
    for (u32 x = 0; x < length; x++)
        if (a[x] != b[x] && !(fold && tolower(a[x]) == tolower(b[x])))
            return false;
    return true;
}
}

// The longest of the leftmost matches, with its groups, that begins at
// `from` or later (the search, which reads back-references as any text,
// found none before).
bool Matcher::backtrack(u32 from)
{
    Backtracker b{*this, prog->nodes, 0, 0, false, false, nullptr, 0, 0};
    const Node &root = prog->nodes[prog->root];
    bool found = false;
    for (u32 s = from; s <= length && !found && !failed; s++) {
        u32 room = length - s;
        if (root.min_len > room)
            break;
        if (root.min_len > 0 && !in_set(prog->first, text[s]))
            continue;
        // A match with an iteration that matches nothing only to leave its
        // groups so is taken when there is none of the same length without.
        for (u32 e = room < root.max_len ? room : root.max_len; !found && e + 1 > root.min_len && !failed; e--) {
            b.relaxed = b.wanted = false;
            found = b.span(prog->root, s, s + e, nullptr) ||
                    (b.wanted && !failed && (b.relaxed = true, b.span(prog->root, s, s + e, nullptr)));
            if (found)
                cap[0] = regmatch_t{static_cast<regoff_t>(s), static_cast<regoff_t>(s + e)};
        }
    }
    free(b.undo);
    return found;
}
}
