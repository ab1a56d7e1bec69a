// calloc: an overflow-checked product, then a block zeroed in full (a
// reused block holds old data).
#include <errno.h>
#include <stdlib.h>
#include "malloc/internal.h"

extern "C" void *calloc(size_t count, size_t size)
{
    using namespace rt;
    u32 total;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    void *p = malloc(total);
    if (p == nullptr)
        return nullptr;
    // The block's payload is a multiple of 16 bytes, so rounding the count
    // up to whole words stays inside it.
    Word *w = static_cast<Word *>(p);
    for (u32 i = 0, words = (total + 3) / 4; i < words; i++)
        w[i] = 0;
    return p;
}
