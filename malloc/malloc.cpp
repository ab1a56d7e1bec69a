// malloc and free: first fit over one free list, every block also in one
// address-ordered list so that a freed block merges with its neighbours.
// Memory comes from anonymous 64 KiB mappings and is never given back.
#include <errno.h>
#include <stdlib.h>
#include <sys/mman.h>
#include "malloc/internal.h"

namespace rt {
namespace {
constinit BlockHeader arena_head = {block_list_head, 0, &arena_head, &arena_head, &arena_head, &arena_head};

constexpr u32 mapping_unit = 65536;
constexpr u32 smallest_block = 32;

// Hands out the first size bytes of a free block; a rest big enough to be a
// block stays free and takes the block's place in the free list.
[[gnu::always_inline]] inline void *split_and_use(BlockHeader *b, u32 size)
{
    u32 rest = b->size - size;
    if (rest >= smallest_block) {
        auto *r = reinterpret_cast<BlockHeader *>(reinterpret_cast<char *>(b) + size);
        r->type = block_free;
        r->size = rest;
        r->next = b->next;
        r->prev = b;
        b->next->prev = r;
        b->next = r;
        r->next_free = b->next_free;
        r->prev_free = b->prev_free;
        r->prev_free->next_free = r;
        r->next_free->prev_free = r;
        b->size = size;
    } else {
        b->prev_free->next_free = b->next_free;
        b->next_free->prev_free = b->prev_free;
    }
    b->type = block_in_use;
    return reinterpret_cast<char *>(b) + block_header_size;
}

// Links a fresh mapping into the address-ordered list, searching down from
// the highest block: new mappings usually lie next to the last ones.
void link_by_address(BlockHeader *nb)
{
    BlockHeader *at = arena_head.prev;
    while (at != &arena_head && at > nb)
        at = at->prev;
    nb->next = at->next;
    nb->prev = at;
    at->next->prev = nb;
    at->next = nb;
}

// A block becomes free: it joins a free predecessor that ends where it
// begins (keeping that block's place in the free list) or enters the free
// list at the front; then it absorbs a free successor that begins where it
// ends. The list head is never free, so it never merges.
[[gnu::always_inline]] inline BlockHeader *free_and_merge(BlockHeader *b)
{
    BlockHeader *p = b->prev;
    if (p->type == block_free && reinterpret_cast<char *>(p) + p->size == reinterpret_cast<char *>(b)) {
        p->size += b->size;
        p->next = b->next;
        b->next->prev = p;
        b = p;
    } else {
        b->type = block_free;
        b->prev_free = &arena_head;
        b->next_free = arena_head.next_free;
        arena_head.next_free->prev_free = b;
        arena_head.next_free = b;
    }
    BlockHeader *s = b->next;
    if (s->type == block_free && reinterpret_cast<char *>(b) + b->size == reinterpret_cast<char *>(s)) {
        b->size += s->size;
        s->prev_free->next_free = s->next_free;
        s->next_free->prev_free = s->prev_free;
        b->next = s->next;
        s->next->prev = b;
    }
    return b;
}
}
}

extern "C" void *malloc(size_t n)
{
    using namespace rt;
    if (n == 0)
        return nullptr;
    if (n > largest_request) {
        errno = ENOMEM;
        return nullptr;
    }
    u32 size = block_size_for(n);
    for (BlockHeader *b = arena_head.next_free; b != &arena_head; b = b->next_free)
        if (b->size >= size)
            return split_and_use(b, size);

    u32 length = (size + mapping_unit - 1) & ~(mapping_unit - 1);
    void *m = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, 0, 0);
    if (m == MAP_FAILED)
        return nullptr;
    auto *nb = static_cast<BlockHeader *>(m);
    nb->size = length;
    link_by_address(nb);
    return split_and_use(free_and_merge(nb), size);
}

extern "C" void free(void *p)
{
    if (p != nullptr)
        rt::free_and_merge(rt::block_of(p));
}
