// The tables of the deterministic automaton, made with the program: the
// classes of bytes alike for every state, the contexts the assertions read,
// the states that lead to each state without reading, and what every match
// begins with.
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
    // The edges that read nothing, counted per target.
    u32 edges = 0;
    u8 contexts = 0;
    for (u32 x = 0; x < m; x++) {
        const State &st = states[x];
        edges += st.op == op_split ? 1 + (st.a != st.b) : st.op == op_assert;
        if (st.op == op_assert)
            contexts |= st.arg <= assert_eol ? ctx_line : ctx_word;
    }
    u8 *block = static_cast<u8 *>(malloc((m + 1) * 20 + 2 + edges * 2));
    if (block == nullptr)
        return false;
    prog.stamp = reinterpret_cast<u32 *>(block);
    prog.work = reinterpret_cast<u16 *>(prog.stamp + m + 1);
    prog.members = prog.work + m + 1;
    prog.held = prog.members + 2 * (m + 1);
    prog.pred_at = prog.held + 4 * (m + 1);
    prog.preds = prog.pred_at + m + 2;
    memset(prog.stamp, 0, (m + 1) * 4);
    memset(prog.pred_at, 0, (m + 2) * 2);
    auto each_edge = [&](auto f) {
        for (u32 x = 0; x < m; x++) {
            const State &st = states[x];
            if (st.op == op_split) {
                f(x, st.a);
                if (st.b != st.a)
                    f(x, st.b);
            } else if (st.op == op_assert) {
                f(x, x + 1);
            }
        }
    };
    // Counted per target, then each target's slice filled from its start;
    // the starts, moved to the ends, are shifted back.
    each_edge([&](u32, u32 y) { prog.pred_at[y]++; });
    for (u32 y = 0, sum = 0; y <= m + 1; y++) {
        u32 n = prog.pred_at[y];
        prog.pred_at[y] = static_cast<u16>(sum);
        sum += n;
    }
    each_edge([&](u32 x, u32 y) { prog.preds[prog.pred_at[y]++] = static_cast<u16>(x); });
    for (u32 y = m + 1; y > 0; y--)
        prog.pred_at[y] = prog.pred_at[y - 1];
    prog.pred_at[0] = 0;

    // Classes: each byte a state reads, each set, the bytes whose context
    // differs, and the terminator alone.
    u8 cls[256] = {};
    u32 classes = split_byte(cls, 0);
    ByteSet done{};
    for (u32 x = 0; x < m; x++) {
        const State &st = states[x];
        if (st.op == op_byte && !in_set(done, st.arg)) {
            add_to_set(done, st.arg);
            classes = split_byte(cls, st.arg);
        } else if (st.op == op_set) {
            classes = split(cls, prog.sets[st.a]);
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
    for (u32 c = 0; c < 256; c++) {
        prog.offset[c] = static_cast<u16>(cls[c] * places * 4);
        u8 bits = byte_ctx(prog, static_cast<u8>(c));
        prog.look[c] = static_cast<u8>(look_place(prog, bits));
    }
    prog.anchored = !(prog.cflags & REG_NEWLINE) && !begins_unanchored(prog);
    prog.stamp_gen = 1;   // the stamps of that walk
    prog.literal = -1;
    if (prog.nodes[prog.root].min_len > 0) {
        u32 members = 0;
        for (u32 c = 0; c < 256; c++)
            if (in_set(prog.first, static_cast<u8>(c))) {
                members++;
                prog.literal = static_cast<int>(c);
            }
        if (members != 1)
            prog.literal = -1;
    }
    return true;
}
}
