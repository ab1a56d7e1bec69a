// realloc: a block is kept in place while the new size lies between a
// quarter of it and all of it; otherwise the data moves to a new block.
#include <errno.h>
#include <stdlib.h>
#include "malloc/internal.h"

extern "C" void *realloc(void *p, size_t n)
{
    using namespace rt;
    if (p == nullptr)
        return malloc(n);
    if (n == 0) {
        free(p);
        return nullptr;
    }
    if (n > largest_request) {
        errno = ENOMEM;
        return nullptr;
    }
    u32 size = block_size_for(n);
    u32 have = block_of(p)->size;
    if (size <= have && size >= have / 4)
        return p;
    // The new request is the rounded size itself, so the new block holds
    // size bytes of payload.
    void *q = malloc(size);
    if (q == nullptr)
        return nullptr;
    // Both counts are multiples of 16: copy whole words.
    u32 words = (have - block_header_size < size ? have - block_header_size : size) / 4;
    const Word *src = static_cast<const Word *>(p);
    Word *dst = static_cast<Word *>(q);
    for (u32 i = 0; i < words; i++)
        dst[i] = src[i];
    free(p);
    return q;
}
