// The tables of the deterministic automaton, made with the program: the
// classes of bytes alike for every state, the contexts the assertions read,
// the splits that lead to each state, and what every match begins with.
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
// Splits the classes so that no class holds both a byte of `set` and one
// outside it. Gives the number of classes.
u32 split(u8 (&cls)[256], const ByteSet &set)
{
    u16 to[512];   // (old class, in the set) -> new class
    memset(to, 0xff, sizeof to);
    u32 count = 0;
    for (u32 c = 0; c < 256; c++) {
        u16 &k = to[cls[c] * 2 + in_set(set, static_cast<u8>(c))];
        if (k == 0xffff)
            k = static_cast<u16>(count++);
        cls[c] = static_cast<u8>(k);
    }
    return count;
}

u32 split_byte(u8 (&cls)[256], u8 c)
{
    ByteSet one{};
    add_to_set(one, c);
    return split(cls, one);
}

// Whether a match can begin where ^ does not hold: a path from the first
// state reaches a consuming state or the end without passing a ^.
bool begins_unanchored(Program &prog)
{
    u32 top = 0;
    prog.work[top++] = 0;
    prog.stamp[0] = 1;
    while (top != 0) {
        u32 x = prog.work[--top];
        const State &st = prog.states[x];
        if (x == prog.match_state || st.op <= op_any)
            return true;
        u32 to[2] = {st.op == op_split ? st.a : x + 1, st.op == op_split ? st.b : x + 1};
        if (st.op == op_assert && st.arg == assert_bol)
            continue;
        for (u32 y : to)
            if (prog.stamp[y] != 1) {
                prog.stamp[y] = 1;
                prog.work[top++] = static_cast<u16>(y);
            }
    }
    return false;
}
}

bool prepare(Program &prog)
{
    const u32 m = prog.match_state;
    const State *states = prog.states;
    u8 *block = static_cast<u8 *>(malloc((m + 1) * 24));
    if (block == nullptr)
        return false;
    prog.stamp = reinterpret_cast<u32 *>(block);
    prog.work = reinterpret_cast<u16 *>(prog.stamp + m + 1);
    prog.members = prog.work + m + 1;
    prog.held = prog.members + 2 * (m + 1);
    prog.split_to = prog.held + 4 * (m + 1);
    prog.split_next = prog.split_to + m + 1;
    memset(prog.stamp, 0, (m + 1) * 4);
    memset(prog.split_to, 0, (m + 1) * 2);
    // Classes: each byte a state reads, each set, the bytes whose context
    // differs, and the terminator alone. On the way, each split is linked
    // to the states it leads to.
    u8 cls[256] = {}, contexts = 0;
    u32 classes = split_byte(cls, 0);
    ByteSet done{};
    for (u32 x = 0; x < m; x++) {
        const State &st = states[x];
        if (st.op == op_byte && !in_set(done, st.arg)) {
            add_to_set(done, st.arg);
            classes = split_byte(cls, st.arg);
        } else if (st.op == op_set) {
            classes = split(cls, prog.sets[st.a]);
        } else if (st.op == op_assert) {
            contexts |= st.arg <= assert_eol ? ctx_line : ctx_word;
        } else if (st.op == op_split) {
            for (u32 side = 0; side < 2 - (st.a == st.b); side++) {
                u16 &head = prog.split_to[side ? st.b : st.a];
                prog.split_next[2 * x + side] = head;
                head = static_cast<u16>(2 * x + side + 1);
            }
        }
    }
    if ((contexts & ctx_line) && (prog.cflags & REG_NEWLINE))
        classes = split_byte(cls, '\n');
    if (contexts & ctx_word) {
        ByteSet word{};
        for (u32 c = 0; c < 256; c++)
            if (is_word_byte(static_cast<u8>(c)))
                add_to_set(word, static_cast<u8>(c));
        classes = split(cls, word);
    }
    prog.contexts = contexts;
    // The contexts a row tells apart: those of the bits that matter.
    u32 places = contexts == (ctx_line | ctx_word) ? 4 : contexts ? 2 : 1;
    prog.stride = classes * places;
    u32 firsts = 0;
    for (u32 c = 0; c < 256; c++) {
        prog.offset[c] = static_cast<u16>(cls[c] * places * 4);
        prog.look[c] = static_cast<u8>(look_place(prog, byte_ctx(prog, static_cast<u8>(c))));
        if (in_set(prog.first, static_cast<u8>(c))) {
            firsts++;
            prog.literal = static_cast<int>(c);
        }
    }
    if (firsts != 1 || prog.nodes[prog.root].min_len == 0)
        prog.literal = -1;
    prog.anchored = !(prog.cflags & REG_NEWLINE) && !begins_unanchored(prog);
    prog.stamp_gen = 1;   // the stamps of that walk
    return true;
}
}
