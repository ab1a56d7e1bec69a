// regcomp, regfree: the tree laid out as automaton states.
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
State split(u32 a, u32 b) { return State{op_split, 0, static_cast<u16>(a), static_cast<u16>(b)}; }

// Lays node n out from state `at`; `first` records where in the node, for
// the first copy only. A repeat is its mandatory copies, then either a
// loop (a split before a starred copy, or after the last mandatory one) or
// its optional copies, each behind a split that can leave the repeat.
u32 emit(Node *nodes, State *states, u32 n, u32 at, bool first)
{
    Node &node = nodes[n];
    if (first)
        node.in = at;
    u32 end = at + node.size;
    switch (node.kind) {
    case node_byte: states[at] = State{op_byte, node.arg, 0, 0}; break;
    case node_set: states[at] = State{op_set, 0, static_cast<u16>(node.value), 0}; break;
    case node_assert: states[at] = State{op_assert, node.arg, 0, 0}; break;
    case node_backref:
        // For the search only, which cannot compare texts: any text at all.
        states[at] = split(at + 1, end);
        states[at + 1] = State{op_any, 0, 0, 0};
        states[at + 2] = split(at, at);
        break;
    case node_group: emit(nodes, states, node.child, at, first); break;
    case node_concat:
        for (u32 c = node.child; c != none; c = nodes[c].next)
            at = emit(nodes, states, c, at, first);
        break;
    case node_alt:
        for (u32 c = node.child; c != none; c = nodes[c].next) {
            if (nodes[c].next == none) {
                emit(nodes, states, c, at, first);
                break;
            }
            u32 jump = at + 1 + nodes[c].size;
            states[at] = split(at + 1, jump + 1);
            emit(nodes, states, c, at + 1, first);
            states[jump] = split(end, end);
            at = jump + 1;
        }
        break;
    case node_repeat: {
        u32 body = nodes[node.child].size;
        if (node.max == unbounded && node.min == 0) {
            states[at] = split(at + 1, end);
            emit(nodes, states, node.child, at + 1, first);
            states[end - 1] = split(at, at);
            break;
        }
        u32 copies = node.max == unbounded ? node.min : node.max;
        for (u32 t = 0; t < copies; t++, first = false) {
            if (t >= node.min) {
                states[at] = split(at + 1, end);
                at++;
            }
            emit(nodes, states, node.child, at, first);
            at += body;
        }
        if (node.max == unbounded)
            states[at] = split(at - body, at + 1);
    }
    }
    return end;
}

// The bytes a match of node n can begin with.
void add_first(const Node *nodes, const ByteSet *sets, u32 n, ByteSet &first)
{
    const Node &node = nodes[n];
    switch (node.kind) {
    case node_byte: add_to_set(first, node.arg); break;
    case node_set:
        for (u32 w = 0; w < 8; w++)
            first[w] |= sets[node.value][w];
        break;
    case node_backref: memset(first, 0xff, sizeof first); break;
    case node_group: add_first(nodes, sets, node.child, first); break;
    case node_repeat:
        if (node.max != 0)
            add_first(nodes, sets, node.child, first);
        break;
    case node_concat:
    case node_alt:
        for (u32 c = node.child; c != none; c = nodes[c].next) {
            add_first(nodes, sets, c, first);
            if (node.kind == node_concat && nodes[c].min_len > 0)
                break;
        }
    }
}

// The program of a parsed tree, or null with the error in the parser.
Program *build(Parser &ps, u32 root)
{
    u32 count = ps.nodes[root].size;
    Program *prog = static_cast<Program *>(calloc(1, sizeof(Program)));
    if (count >= max_states || prog == nullptr ||
        (prog->states = static_cast<State *>(malloc((count + 1) * sizeof(State)))) == nullptr) {
        free(prog);
        ps.error = REG_ESPACE;
        return nullptr;
    }
    emit(ps.nodes, prog->states, root, 0, true);
    prog->nodes = ps.nodes;
    prog->sets = ps.sets;
    prog->root = root;
    prog->node_count = ps.node_count;
    prog->match_state = count;
    prog->groups = ps.groups;
    prog->cflags = ps.cflags;
    prog->backrefs = ps.backrefs;
    if (ps.nodes[root].min_len > 0)
        add_first(ps.nodes, ps.sets, root, prog->first);
    if (!prepare(*prog)) {
        free(prog->states);
        free(prog);
        ps.error = REG_ESPACE;
        return nullptr;
    }
    return prog;
}
}
}

extern "C" int regcomp(regex_t *preg, const char *pattern, int cflags)
{
    using namespace rt;
    Parser ps{};
    ps.p = reinterpret_cast<const u8 *>(pattern);
    ps.cflags = cflags;
    u32 root = parse_pattern(ps);
    Program *prog = ps.error ? nullptr : build(ps, root);
    if (prog == nullptr) {
        free(ps.nodes);
        free(ps.sets);
        return ps.error;
    }
    preg->re_nsub = ps.groups;
    preg->__re_program = prog;
    return 0;
}

extern "C" void regfree(regex_t *preg)
{
    auto *prog = static_cast<rt::Program *>(preg->__re_program);
    if (prog != nullptr) {
        free(prog->nodes);
        free(prog->states);
        free(prog->sets);
        free(prog->stamp);
        free_cache(*prog);
        free(prog);
    }
    preg->__re_program = nullptr;
}
