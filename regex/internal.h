// The compiled form of a regular expression, shared by the compiler and the
// matchers.
//
// regcomp parses the pattern into a tree of nodes and lays the tree out as a
// list of automaton states. regexec finds the longest of the leftmost
// matches by following all states at once (time linear in the text), then
// walks down the tree to give each subexpression its part of that match: at
// every node, one backward pass over the node's part of the text marks the
// states that can still finish there, and forward passes restricted to
// those states give each element, from the left, its longest part. A
// pattern with back-references cannot be an automaton: it is matched by
// trying the tree's choices in order of preference, within a step limit.
#ifndef TERN_REGEX_INTERNAL_H
#define TERN_REGEX_INTERNAL_H
#include <regex.h>
#include "ctype/internal.h"

namespace rt {
enum : u8 {
    node_byte,      // one byte: arg
    node_set,       // one byte of the byte set `value`
    node_assert,    // a condition on the position: arg
    node_backref,   // the text of group `value` again
    node_empty,     // the empty string
    node_group,     // group `value` around child
    node_concat,    // child, then each of its next siblings in turn
    node_alt,       // child or one of its next siblings, the first preferred
    node_repeat,    // child, min to max times
};
enum : u8 { assert_bol, assert_eol, assert_word_start, assert_word_end, assert_word_edge, assert_inside_word };   // ^ $ \< \> \b \B

constexpr u32 none = 0xffffffff;        // no node; no position
constexpr u32 unbounded = 0xffffffff;   // a repeat without maximum; a length without bound
// Fixed limits: the states of the laid-out automaton (counted repeats are
// copied), the height of the tree, and the steps and call depth of a
// back-reference match. Past them regcomp or regexec ends with REG_ESPACE.
constexpr u32 max_states = 16384;
constexpr u32 max_height = 1000;
constexpr u32 max_steps = 1u << 22;
constexpr u32 max_depth = 10000;   // about 200 bytes of stack each: 2 MiB at most

struct Node {
    u8 kind, arg;
    u16 height;
    u32 value;
    u32 min, max;                 // node_repeat
    u32 child, next;
    u32 first_group, end_group;   // the groups inside: [first_group, end_group)
    u32 min_len, max_len;         // bounds of the length of the text matched
    u32 in, size;                 // the node's states: the first of its first copy, how many
};

// One state of the automaton. Every state but a split or a jump goes on to
// the state after it; a jump is a split with both ways the same.
enum : u8 { op_byte, op_set, op_any, op_split, op_assert };
struct State {
    u8 op, arg;   // arg: the byte, or the assertion
    u16 a, b;     // op_set: the set; op_split: the two next states
};
static_assert(max_states < 0xffff, "state numbers fit 16 bits");

// Lengths and counts add up without wrapping: past 2^32 - 2 is "unbounded".
inline u32 add_bounded(u32 a, u32 b) { return a + b < a ? unbounded : a + b; }

// Word bytes for \w and the word assertions: letters, digits and '_'.
inline bool is_word_byte(u8 c) { return (char_class(c) & (class_upper | class_lower | class_digit)) || c == '_'; }

using ByteSet = u32[8];
inline bool in_set(const ByteSet &set, u8 c) { return set[c >> 5] >> (c & 31) & 1; }
inline void add_to_set(ByteSet &set, u8 c) { set[c >> 5] |= 1u << (c & 31); }

struct Program {
    Node *nodes;
    State *states;
    ByteSet *sets;
    u32 root;
    u32 node_count;
    u32 match_state;        // the state after the last: reaching it is a match
    u32 groups;
    int cflags;
    bool backrefs;
    ByteSet first;          // bytes a match can begin with, when min_len > 0
};

// The parser's state; regcomp owns the arrays until they move into the program.
struct Parser {
    const u8 *p;
    int cflags;
    int error;
    Node *nodes;
    u32 node_count, node_cap;
    ByteSet *sets;
    u32 set_count, set_cap;
    u32 groups;             // opened so far
    u32 closed;             // bit g: group g (1..9) is closed, back-references may name it
    u32 depth;              // groups open around the cursor
    u32 group_min[10], group_max[10];
    bool backrefs;
};
// Records the first error; gives `none`, the result of a failed step.
inline u32 parse_error(Parser &ps, int error)
{
    if (!ps.error)
        ps.error = error;
    return none;
}
u32 parse_pattern(Parser &ps);
u32 parse_bracket(Parser &ps);     // after the '['
u32 new_node(Parser &ps, u8 kind);
u32 leaf(Parser &ps, u8 kind, u8 arg, u32 value = 0);
// A new empty byte set, and the node that matches one byte of it: its
// members get their other case under REG_ICASE, and a negated set matches
// every other byte (but a newline under REG_NEWLINE).
u32 new_set(Parser &ps);
u32 set_node(Parser &ps, u32 set, bool negated);

// What regexec needs while it runs: the text, the state lists of the
// simulation, and the captures.
struct Matcher {
    const Program *prog;
    const u8 *text;
    u32 length;
    int eflags;
    bool failed;            // out of memory or past a limit: REG_ESPACE
    u32 gen;                // stamps seen[] for the position being built
    u32 *seen;
    u32 *list, *next_list, *starts, *next_starts, *stack;
    u32 count, next_count;
    u32 start;              // the start of the thread being followed
    const u32 *filter;      // if set: follow only states marked in these rows
    u32 filter_from, filter_words, filter_base;
    u32 *span_end;          // per node, scratch of the descent
    regmatch_t *cap;        // per group

    bool holds(u8 assertion, u32 p) const;
    [[gnu::always_inline]] bool consumes(const State &s, u8 c) const
    {
        if (s.op == op_byte)
            return c == s.arg;
        return s.op == op_any || in_set(prog->sets[s.a], c);
    }
    bool closure(u32 s, u32 p, u32 exit);
    void advance() { gen++; next_count = 0; }
    void swap_lists();
    bool search(u32 from, bool any);
    void resolve(u32 node, u32 i, u32 j, u32 delta);
    u32 longest(u32 in, u32 exit, u32 c, u32 j, bool nonempty);
    u32 *backward(u32 in, u32 out, u32 i, u32 j);
    bool backtrack(u32 from);
};
}

#endif
