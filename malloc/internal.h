// The allocator's block layout, shared by its four entry points.
#ifndef TERN_MALLOC_INTERNAL_H
#define TERN_MALLOC_INTERNAL_H
#include "internal/base.h"

namespace rt {
// Every block starts with four words; a free block uses two more for the
// free list. The client's pointer is the address just past the first four.
struct BlockHeader {
    u32 type;
    u32 size;                 // whole block, header included; a multiple of 16
    BlockHeader *next;        // address order
    BlockHeader *prev;
    BlockHeader *next_free;   // free blocks only
    BlockHeader *prev_free;
};
enum : u32 { block_in_use = 0, block_free = 1, block_list_head = 2 };
constexpr u32 block_header_size = 16;
// The largest request whose block, rounded up to a whole 64 KiB mapping,
// still fits in 32 bits.
constexpr u32 largest_request = 0xfffefff0;

constexpr u32 block_size_for(u32 n) { return (n + 31) & ~15u; }
inline BlockHeader *block_of(void *p)
{ return reinterpret_cast<BlockHeader *>(static_cast<char *>(p) - block_header_size); }
}

#endif
