// The cache of the deterministic automaton's states: found again by their
// lists, it grows to its bound and is then emptied when full; while a
// descent holds states it takes added blocks instead.
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
constexpr u32 first_size = 8192, full_size = 262144;
constexpr u32 header_words = sizeof(DState) / 4;

// The largest state: its header, a row and a set of every state, each
// ending a group.
u32 largest_state(const Program &prog) { return (header_words + prog.stride) * 4 + (prog.match_state + 1) * 4; }

// The first size of the cache and of a block a descent adds, the cache's
// bound, and the next size it grows to: room for four of the largest state
// at least.
u32 least(const Program &prog)
{
    u32 room = 4 * largest_state(prog);
    return room > first_size ? room : first_size;
}
u32 bound(const Program &prog)
{
    u32 room = 4 * largest_state(prog);
    return room > full_size ? room : full_size;
}
u32 grown(const Program &prog)
{
    u32 bytes = prog.cache->bytes * 4;
    return bytes < bound(prog) ? bytes : bound(prog);
}

u32 hash_of(u32 kind, const u16 *set, u32 count)
{
    u32 h = kind * 0x9e3779b1u;
    for (u32 k = 0; k < count; k++)
        h = (h ^ set[k]) * 0x01000193u;
    return h ^ h >> 15;
}
}

bool DState::holds(u32 stride, u32 x)
{
    const u16 *s = set(stride);
    u32 lo = 0, hi = count;
    while (lo < hi) {
        u32 mid = (lo + hi) / 2;
        if (s[mid] < x)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < count && s[lo] == x;
}

// Gives back the cache and the blocks added to it.
void free_cache(Program &prog)
{
    if (prog.cache != nullptr)
        for (Block *b = prog.cache->room.next, *after; b != nullptr; b = after) {
            after = b->next;
            free(b);
        }
    free(prog.cache);
}

// A new, empty cache with room for `bytes` of states, in place of the old
// one. False when there is no memory for it.
bool new_cache(Program &prog, u32 bytes)
{
    u32 buckets = 16;
    while (buckets * 256 < bytes)
        buckets *= 2;
    Cache *c = static_cast<Cache *>(malloc(sizeof(Cache) + buckets * 4 + bytes));
    if (c == nullptr)
        return false;
    free_cache(prog);
    prog.cache = c;
    c->bytes = bytes;
    c->mask = buckets - 1;
    memset(c->starts, 0, sizeof c->starts);
    memset(c->buckets, 0, buckets * 4);
    c->room = Block{reinterpret_cast<u32 *>(c->buckets + buckets), reinterpret_cast<u32 *>(c->buckets + buckets) + bytes / 4,
                    nullptr};
    prog.epoch++;
    return true;
}

// A descent that needed more room than the cache had: the cache grows, or
// at its bound is emptied, and the blocks added go with it.
void Scan::let_go()
{
    keep = false;
    if (prog->cache->room.next != nullptr)
        new_cache(*prog, grown(*prog));   // without memory the blocks stay till later
}

bool make_cache(Program &prog) { return new_cache(prog, least(prog)); }

// The state of the list in prog.members under `kind` and `ctx`, made if
// new. When the cache is full it grows fourfold up to its bound; at the
// bound it is emptied, which ends every state held (the epoch counts it);
// emptied twice in one call, it is left to the simulation (null). While a
// descent holds states, new ones go in added blocks instead.
DState *Scan::intern(u32 kind, u32 ctx, u32 count, u8 flags)
{
    Program &pg = *prog;
    const u16 *set = pg.members;
    // A start state's list is the threads begun at its position: another
    // state with the same list holds threads begun before.
    u32 h = hash_of(kind ^ ctx ^ (flags & dstate_begins) << 8, set, count);
    for (DState *s = pg.cache->buckets[h & pg.cache->mask]; s != nullptr; s = s->chain)
        if (s->hash == h && s->kind == kind && s->ctx == ctx && s->count == count &&
            ((s->flags ^ flags) & dstate_begins) == 0 && memcmp(s->set(pg.stride), set, count * 2) == 0)
            return s;
    u32 words = header_words + pg.stride + (count + 1) / 2;   // at most a quarter of a block
    Block *b = &pg.cache->room;
    if (keep && static_cast<u32>(b->end - b->free) < words && (b = b->next) != nullptr &&
        static_cast<u32>(b->end - b->free) < words)
        b = nullptr;
    if (keep && b == nullptr) {
        u32 bytes = least(pg);
        if ((b = static_cast<Block *>(malloc(sizeof(Block) + bytes))) == nullptr) {
            failed = true;
            return nullptr;
        }
        *b = Block{reinterpret_cast<u32 *>(b + 1), reinterpret_cast<u32 *>(b + 1) + bytes / 4, pg.cache->room.next};
        pg.cache->room.next = b;
    }
    if (static_cast<u32>(b->end - b->free) < words) {
        if (pg.cache->bytes >= bound(pg) && ++flushes > 1) {
            gave_up = true;
            return nullptr;
        }
        if (!new_cache(pg, grown(pg))) {
            failed = true;
            return nullptr;
        }
        b = &pg.cache->room;
    }
    DState *s = reinterpret_cast<DState *>(b->free);
    b->free += words;
    DState *&bucket = pg.cache->buckets[h & pg.cache->mask];
    s->kind = kind;
    s->chain = bucket;
    s->hash = h;
    s->count = static_cast<u16>(count);
    s->flags = flags;
    s->ctx = static_cast<u8>(ctx);
    bucket = s;
    u32 *row = s->row();
    for (u32 k = 0; k < pg.stride; k++)
        row[k] = step_stop;
    memcpy(s->set(pg.stride), set, count * 2);
    return s;
}
}
