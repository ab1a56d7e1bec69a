// The parser of both grammars: alternatives, branches, pieces, atoms and
// groups into the tree of regex/internal.h. Each function returns a node, or
// `none` with the error recorded in the parser.
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
bool extended(const Parser &ps) { return ps.cflags & REG_EXTENDED; }

u32 min_of(u32 a, u32 b) { return a < b ? a : b; }
u32 max_of(u32 a, u32 b) { return a > b ? a : b; }
u32 times(u32 a, u32 b)
{
    u32 p;
    return __builtin_mul_overflow(a, b, &p) ? unbounded : p;
}

// Fills in what a node takes from its children: the groups opened since g0,
// the bounds of its length, its height and the number of its states, as
// regcomp lays them out (an alternative but the last takes a split and a
// jump; a repeat, see emit). Past max_states the count stays there.
u32 finish(Parser &ps, u32 n, u32 g0)
{
    Node *nodes = ps.nodes;
    Node &node = nodes[n];
    node.first_group = g0;
    node.end_group = ps.groups + 1;
    // Sizes stay at most max_states, counts at most RE_DUP_MAX: no overflow.
    u32 lo = node.kind == node_concat || node.child == none ? 0 : unbounded, hi = 0, height = 0, size = 0;
    for (u32 c = node.child; c != none; c = nodes[c].next) {
        if (node.kind == node_concat) {
            lo = add_bounded(lo, nodes[c].min_len);
            hi = add_bounded(hi, nodes[c].max_len);
        } else {
            lo = min_of(lo, nodes[c].min_len);
            hi = max_of(hi, nodes[c].max_len);
        }
        height = max_of(height, nodes[c].height);
        size = min_of(size + nodes[c].size + (node.kind == node_alt && nodes[c].next != none) * 2, max_states);
    }
    if (node.kind == node_repeat) {
        lo = times(lo, node.min);
        hi = times(hi, node.max);
        if (node.max != unbounded)
            size = node.min * size + (node.max - node.min) * (size + 1);
        else
            size = node.min == 0 ? size + 2 : node.min * size + 1;
    }
    node.min_len = lo;
    node.max_len = hi;
    node.height = static_cast<u16>(height + 1);
    node.size = min_of(size, max_states);
    return height + 1 > max_height ? parse_error(ps, REG_ESPACE) : n;
}

// One byte; a set of its cases under REG_ICASE.
u32 literal(Parser &ps, u8 c)
{
    if (!(ps.cflags & REG_ICASE) || (tolower(c) == c && toupper(c) == c))
        return leaf(ps, node_byte, c);
    u32 set = new_set(ps);
    if (set == none)
        return none;
    add_to_set(ps.sets[set], c);
    return set_node(ps, set, false);
}

u32 backref(Parser &ps, u32 g)
{
    if (!(ps.closed >> g & 1))
        return parse_error(ps, REG_ESUBREG);
    u32 n = new_node(ps, node_backref);
    if (n != none) {
        ps.nodes[n].value = g;
        ps.nodes[n].size = 3;
        ps.nodes[n].min_len = ps.group_min[g];
        ps.nodes[n].max_len = ps.group_max[g];
        ps.backrefs = true;
    }
    return n;
}

// After a backslash that no grammar rule claimed.
u32 escape(Parser &ps)
{
    u8 c = ps.p[1];
    if (c == 0)
        return parse_error(ps, REG_EESCAPE);
    ps.p += 2;
    // The word assertions, in the order of their numbers.
    if (const char *k = strchr("<>bB", c))
        return leaf(ps, node_assert, static_cast<u8>(assert_word_start + (k - "<>bB")));
    if ((c | 0x20) == 'w' || (c | 0x20) == 's') {
        // The sets of [_[:alnum:]] and [[:space:]]; their complements
        // match a newline even under REG_NEWLINE.
        const u8 *after = ps.p;
        ps.p = reinterpret_cast<const u8 *>((c | 0x20) == 'w' ? "_[:alnum:]]" : "[:space:]]");
        u32 n = parse_bracket(ps);
        ps.p = after;
        if (n != none && c < 'a')
            for (u32 &w : ps.sets[ps.nodes[n].value])
                w = ~w;
        return n;
    }
    if (c >= '1' && c <= '9')
        return backref(ps, c - '0');
    return literal(ps, c);
}

u32 parse_alternatives(Parser &ps);

// The length of operator c at the cursor, 0 when it is not there. An
// extended expression writes its operators bare, a basic one behind a
// backslash, but for '*', bare in both.
u32 op_at(const Parser &ps, const u8 *p, u8 c)
{
    if (c == '*' || extended(ps))
        return p[0] == c;
    return p[0] == '\\' && p[1] == c ? 2 : 0;
}
u32 op(const Parser &ps, u8 c) { return op_at(ps, ps.p, c); }

u32 group(Parser &ps)
{
    if (ps.depth >= max_height)
        return parse_error(ps, REG_ESPACE);
    u32 g = ++ps.groups;
    ps.depth++;
    u32 inner = parse_alternatives(ps);
    ps.depth--;
    u32 close = op(ps, ')');
    if (inner == none || close == 0)
        return parse_error(ps, REG_EPAREN);
    ps.p += close;
    u32 n = new_node(ps, node_group);
    if (n == none)
        return none;
    ps.nodes[n].value = g;
    ps.nodes[n].child = inner;
    if (finish(ps, n, g) == none)
        return none;
    if (g < 10) {
        ps.closed |= 1u << g;
        ps.group_min[g] = ps.nodes[n].min_len;
        ps.group_max[g] = ps.nodes[n].max_len;
    }
    return n;
}

// A basic expression's '$' is an anchor only at the end of a branch.
bool basic_branch_ends(const u8 *p) { return *p == 0 || (p[0] == '\\' && (p[1] == ')' || p[1] == '|')); }

// position: 0 at the start of a branch, 1 just after its leading '^'
// anchor, 2 elsewhere. A repetition operator here has nothing to repeat,
// but a basic expression's '*', '\+' and '\?' are ordinary bytes in the
// first two positions.
u32 atom(Parser &ps, int position)
{
    const u8 *p = ps.p;
    u32 length = op(ps, '(');
    if (length != 0) {
        ps.p += length;
        return group(ps);
    }
    for (const char *r = "*+?{"; *r; r++)
        if ((length = op(ps, *r)) != 0) {
            if (extended(ps) || *r == '{' || position > 1)
                return parse_error(ps, REG_BADRPT);
            ps.p += length;
            return literal(ps, *r);
        }
    if ((p[0] == '^' && (extended(ps) || position == 0)) || (p[0] == '$' && (extended(ps) || basic_branch_ends(p + 1)))) {
        ps.p++;
        return leaf(ps, node_assert, p[0] == '^' ? assert_bol : assert_eol);
    }
    switch (p[0]) {
    case '.': {
        ps.p++;
        u32 set = new_set(ps);
        return set == none ? none : set_node(ps, set, true);
    }
    case '[': ps.p++; return parse_bracket(ps);
    case '\\': return escape(ps);
    }
    ps.p++;
    return literal(ps, p[0]);
}

// A count of an interval: false when there is no digit. Values past
// RE_DUP_MAX stay past it.
bool count(Parser &ps, u32 &n)
{
    const u8 *start = ps.p;
    for (n = 0; *ps.p >= '0' && *ps.p <= '9'; ps.p++)
        n = min_of(n * 10 + (*ps.p - '0'), RE_DUP_MAX + 1);
    return ps.p != start;
}

// After the opening brace: "m}", "m,}", "m,n}" or ",n}" (m is then 0).
bool interval(Parser &ps, u32 &min, u32 &max)
{
    bool has_min = count(ps, min), comma = *ps.p == ',';
    max = min;
    ps.p += comma;
    if (comma && !count(ps, max))
        max = unbounded;
    u32 close = op(ps, '}');
    if (close == 0 || !(has_min || comma)) {
        // Bad contents, or no closing brace at all.
        const u8 *p = ps.p;
        while (*p != 0 && op_at(ps, p, '}') == 0)
            p++;
        return parse_error(ps, *p ? REG_BADBR : REG_EBRACE), false;
    }
    ps.p += close;
    if (min > RE_DUP_MAX || (max != unbounded && (max > RE_DUP_MAX || min > max)))
        return parse_error(ps, REG_BADBR), false;
    return true;
}

// An atom and the repetition operators after it. An assertion takes none:
// an operator after it has nothing to repeat.
u32 piece(Parser &ps, int position)
{
    u32 g0 = ps.groups + 1;
    u32 n = atom(ps, position);
    if (n == none || ps.nodes[n].kind == node_assert)
        return n;
    for (;;) {
        u32 min = 0, max = unbounded, length;
        if ((length = op(ps, '*')) != 0)
            ;
        else if ((length = op(ps, '+')) != 0)
            min = 1;
        else if ((length = op(ps, '?')) != 0)
            max = 1;
        else if ((length = op(ps, '{')) == 0)
            return n;
        ps.p += length;
        if (ps.p[-1] == '{' && !interval(ps, min, max))
            return none;
        u32 r = new_node(ps, node_repeat);
        if (r == none)
            return none;
        ps.nodes[r].min = min;
        ps.nodes[r].max = max;
        ps.nodes[r].child = n;
        if ((n = finish(ps, r, g0)) == none)
            return none;
    }
}

// A sequence of pieces up to the end, an alternation or the end of the
// group; none at all matches the empty string. An extended expression's
// ')' outside any group is an ordinary byte.
u32 branch(Parser &ps)
{
    u32 g0 = ps.groups + 1, first = none, last = none;
    int position = 0;
    while (*ps.p != 0 && op(ps, '|') == 0 && (op(ps, ')') == 0 || (extended(ps) && ps.depth == 0))) {
        u32 n = piece(ps, position);
        if (n == none)
            return none;
        bool anchor = ps.nodes[n].kind == node_assert && ps.nodes[n].arg == assert_bol;
        position = position == 0 && anchor ? 1 : 2;
        if (first == none)
            first = n;
        else
            ps.nodes[last].next = n;
        last = n;
    }
    if (first != none && first == last)
        return first;
    u32 n = new_node(ps, first == none ? node_empty : node_concat);
    if (n == none)
        return none;
    ps.nodes[n].child = first;
    return finish(ps, n, g0);
}

u32 parse_alternatives(Parser &ps)
{
    u32 g0 = ps.groups + 1;
    u32 first = branch(ps);
    if (first == none || op(ps, '|') == 0)
        return first;
    u32 n = new_node(ps, node_alt);
    if (n == none)
        return none;
    ps.nodes[n].child = first;
    for (u32 last = first, length; (length = op(ps, '|')) != 0;) {
        ps.p += length;
        u32 next = branch(ps);
        if (next == none)
            return none;
        ps.nodes[last].next = next;
        last = next;
    }
    return finish(ps, n, g0);
}
}

u32 new_node(Parser &ps, u8 kind)
{
    if (ps.node_count == ps.node_cap) {
        u32 cap = ps.node_cap * 2 + 16;
        void *grown = cap < (1u << 24) ? realloc(ps.nodes, cap * sizeof(Node)) : nullptr;
        if (grown == nullptr)
            return parse_error(ps, REG_ESPACE);
        ps.nodes = static_cast<Node *>(grown);
        ps.node_cap = cap;
    }
    ps.nodes[ps.node_count] = Node{kind, 0, 1, 0, 0, 0, none, none, ps.groups + 1, ps.groups + 1, 0, 0, 0, 0};
    return ps.node_count++;
}

u32 leaf(Parser &ps, u8 kind, u8 arg, u32 value)
{
    u32 n = new_node(ps, kind);
    if (n != none) {
        ps.nodes[n].arg = arg;
        ps.nodes[n].value = value;
        ps.nodes[n].min_len = ps.nodes[n].max_len = kind == node_byte || kind == node_set;
        ps.nodes[n].size = 1;
    }
    return n;
}

// The whole pattern. In a basic expression a '\)' without its '\(' is left.
u32 parse_pattern(Parser &ps)
{
    u32 root = parse_alternatives(ps);
    if (root != none && *ps.p != 0)
        return parse_error(ps, REG_EPAREN);
    return root;
}
}
