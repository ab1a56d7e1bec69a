// The compiled form of a regular expression, shared by the compiler and the
// matchers.
//
// regcomp parses the pattern into a tree of nodes and lays the tree out as a
// list of automaton states. regexec follows the states with a deterministic
// automaton built as it goes (regex/dfa.cpp): each of its states stands for
// states of the list, made the first time the text leads to it and kept in
// a bounded cache. A forward pass, its threads kept in order of where they
// began, finds where the longest of the leftmost matches ends, a backward
// one from there where it begins (regex/scan.cpp); where the cache is
// emptied too often, the states are followed one by one instead
// (regex/search.cpp). The groups are placed by walking down the tree over
// the match alone (regex/place.cpp): at a node, a backward pass marks where
// each state can still finish the node, and forward passes give each
// element, from the left, the longest part that lets the rest finish. A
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

// Where the copy used by iteration t (from 0) of a repeat begins, from the
// repeat's first state (see emit in regex/regcomp.cpp); body: the size of
// the child.
inline u32 copy_at(const Node &node, u32 body, u32 t)
{
    if (node.max != unbounded)
        return t < node.min ? t * body : node.min * body + (t - node.min) * (body + 1) + 1;
    if (node.min == 0)
        return 1;
    return (t < node.min ? t : node.min - 1) * body;
}

// Lengths and counts add up without wrapping: past 2^32 - 2 is "unbounded".
inline u32 add_bounded(u32 a, u32 b) { return a + b < a ? unbounded : a + b; }

// Word bytes for \w and the word assertions: letters, digits and '_'.
inline bool is_word_byte(u8 c) { return (char_class(c) & (class_upper | class_lower | class_digit)) || c == '_'; }

using ByteSet = u32[8];
inline bool in_set(const ByteSet &set, u8 c) { return set[c >> 5] >> (c & 31) & 1; }
inline void add_to_set(ByteSet &set, u8 c) { set[c >> 5] |= 1u << (c & 31); }

// The context of a position, as the assertions read it: the bits of the
// byte on one side of it (or of the text's edge there).
enum : u8 { ctx_line = 1, ctx_word = 2 };   // a line's edge: ^ or $ holds; a word byte

struct DState;
struct Cache;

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
    bool anchored;          // a match can begin only at the text's start
    u8 contexts;            // the context bits some assertion reads
    int literal;            // the byte every match begins with, or -1
    ByteSet first;          // bytes a match can begin with, when min_len > 0
    // For the deterministic automaton: bytes alike for every state share a
    // class; a row of transitions has one per class and context of the
    // byte beside the position reached.
    u16 offset[256];        // byte -> the place of its class in a row, in bytes
    u8 look[256];           // byte -> the place of its context in a row; [0]: the text's end, set per call
    u32 stride;             // transitions in a row
    // The splits that lead to state y: split_to[y] is 0 or k + 1 for way k
    // (split k / 2, its first way if k is even), and split_next[k] is the
    // next way to y in the same form.
    u16 *split_to, *split_next;
    u32 *stamp;             // per state: the closure that last reached it
    u32 stamp_gen;
    u16 *work, *members;    // a closure's stack and result
    u16 *held;              // two lists being stepped
    Cache *cache;           // null until the first regexec
    u32 epoch;              // caches made so far: a state's transitions are kept only within one
};

// Builds the automaton's tables; false when there is no memory for them.
bool prepare(Program &prog);

// Whether an assertion holds at a position whose sides have these
// context bits.
bool assertion_holds(u8 assertion, u8 left, u8 right);

// The place in a row, in bytes, of the context with these bits.
inline u32 look_place(const Program &prog, u8 bits)
{
    return (prog.contexts == (ctx_line | ctx_word) ? bits : bits != 0) * 4;
}

// The context bits of byte c, those the program's assertions read.
u8 byte_ctx(const Program &prog, u8 c);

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

// A state of the deterministic automaton: states of the program at a
// position, closed under the moves that read nothing. A row of transitions
// follows it, then its list of states. The kind word tells the range of
// the program it follows, from state `in` to state `out`, and how. Forward,
// the list holds consuming states and `out`, in groups by where their
// threads began (see next in regex/dfa.cpp); unanchored, a thread begins
// at every position; last, the threads begun at this position are the
// last. Backward, from `out` at the position the pass began, the list
// holds every state from which `out` is reached there.
enum : u32 { kind_backward = 1u << 28, kind_unanchored = 1u << 29, kind_last = 1u << 30 };
inline u32 dfa_kind(u32 in, u32 out, u32 flags) { return in | out << 14 | flags; }
static_assert(max_states <= 1u << 14, "state numbers fit 14 bits");
// accept: a match ends at the position; begins: the list is the threads
// begun at the position, by a start state.
enum : u8 { dstate_accept = 1, dstate_dead = 2, dstate_begins = 4 };
// A transition is the row of the next state with these bits; 1 alone: not
// made yet. The scans stop on any bit.
enum : u32 { step_stop = 1, step_accept = 2 };
struct DState {
    u32 kind;
    DState *chain;          // the next state in its hash bucket
    u32 hash;
    u16 count;              // entries of the list, the ends of groups included
    u8 flags;
    u8 ctx;                 // beginning threads: the contexts of the position, left << 2 | right
    u32 *row() { return reinterpret_cast<u32 *>(this + 1); }
    u16 *set(u32 stride) { return reinterpret_cast<u16 *>(row() + stride); }
    // Whether the list, sorted (a backward state's), holds state x.
    bool holds(u32 stride, u32 x);
};
inline DState *of_row(u32 row) { return reinterpret_cast<DState *>(row) - 1; }
// The transition at `place` bytes into a row.
inline u32 at(const u32 *row, u32 place) { return *reinterpret_cast<const u32 *>(reinterpret_cast<const u8 *>(row) + place); }

// Room for states: its free words, and the next block.
struct Block {
    u32 *free, *end;
    Block *next;
};

// The cache: a block of this header, the hash buckets and the states, and
// the blocks a descent adds, which go after it (see Scan::let_go).
struct Cache {
    Block room;
    u32 bytes;              // the room for states
    u32 mask;               // buckets - 1
    struct {
        u32 kind;
        u32 ctx;
        DState *state;
    } starts[32];           // start states by kind and contexts
    DState *buckets[];
};

// One regexec call's use of the automaton.
struct Scan {
    Program *prog;
    const u8 *text;
    u32 length;             // none until known
    u8 start_ctx, end_ctx;  // the context bits of the text's edges
    u32 flushes;            // times the full cache was emptied in this call
    bool failed;            // out of memory
    bool gave_up;           // emptied twice: the simulation takes over
    bool keep;              // a descent holds states: the cache is not emptied
    // The descent's: the groups, where each node's part ends, and a state
    // per position of the match.
    regmatch_t *cap;
    u32 *span_end;
    DState **marks;
    u32 marks_from;

    bool ok() const { return !failed && !gave_up; }
    u32 size();             // the length, found once
    u8 left_ctx(u32 p) { return p == 0 ? start_ctx : byte_ctx(*prog, text[p - 1]); }
    u8 right_ctx(u32 p) { return text[p] == 0 ? end_ctx : byte_ctx(*prog, text[p]); }
    DState *start(u32 kind, u32 p);
    DState *start_at(u32 kind, u32 ctx);
    DState *next(DState *s, u8 c, u32 place, u8 look, u32 depth = 0);
    DState *intern(u32 kind, u32 ctx, u32 count, u8 flags);
    DState *settle(u32 kind, u32 ctx, u32 count, u8 flags);
    u32 pass(DState *&s, u32 p, u32 limit, int mode, u32 member = none);
    DState *step(DState *s, u32 p);
    bool find(u32 &so, u32 &eo, bool any);
    bool mark(u32 in, u32 out, u32 i, u32 j);
    bool marked(u32 p, u32 x) { return marks[p - marks_from]->holds(prog->stride, x); }
    u32 longest(u32 in, u32 size, u32 c, u32 j, bool nonempty);
    void place(u32 n, u32 i, u32 j, u32 delta);
    void let_go();          // the descent's states: the blocks it added go
};
enum { pass_first, pass_last };   // stop at the first accepting position, or go on to the last
// The first cache of a program, and a new empty one in place of the cache
// (false when there is no memory for it); the cache given back.
bool make_cache(Program &prog);
bool new_cache(Program &prog, u32 bytes);
void free_cache(Program &prog);

// What regexec needs while it runs the simulation: the text, the state
// lists, and the captures.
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
    bool backtrack(u32 from);
};
}

#endif
