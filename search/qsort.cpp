// qsort: a comb sort. The gap shrinks by 10/13 each pass (9 and 10 become
// 11, which leaves fewer stragglers), and passes with gap 1 repeat until one
// exchanges nothing. No recursion, no allocation.
#include <stdlib.h>
#include "string/internal.h"

namespace rt {
namespace {
using Compare = int (*)(const void *, const void *);

// Exchanges two elements of any size, from the end: the odd bytes, then
// whole words. Out of line, so that the comparison loop around it keeps its
// pointers in registers.
[[gnu::noinline]] void exchange_any(char *a, char *b, size_t size)
{
    for (; (size & 3) != 0; size--) {
        char t = a[size - 1];
        a[size - 1] = b[size - 1];
        b[size - 1] = t;
    }
    while (size != 0) {
        size -= 4;
        Word t = *reinterpret_cast<Word *>(a + size);
        *reinterpret_cast<Word *>(a + size) = *reinterpret_cast<Word *>(b + size);
        *reinterpret_cast<Word *>(b + size) = t;
    }
}

// Exchanges two elements of Size bytes (a multiple of 4), or of size bytes
// when Size is 0. The common sizes are words moved in registers.
template <u32 Size> [[gnu::always_inline]] inline void exchange(char *a, char *b, size_t size)
{
    if constexpr (Size == 0) {
        exchange_any(a, b, size);
    } else {
        for (u32 i = 0; i < Size; i += 4) {
            Word t = *reinterpret_cast<Word *>(a + i);
            *reinterpret_cast<Word *>(a + i) = *reinterpret_cast<Word *>(b + i);
            *reinterpret_cast<Word *>(b + i) = t;
        }
    }
}

// The gap of the next pass. Out of line: the constants it can give would
// otherwise have the loop around it copied for each.
[[gnu::noinline]] u32 next_gap(u32 gap)
{
    gap = gap * 10 / 13;
    if (gap == 9 || gap == 10)
        return 11;
    return gap == 0 ? 1 : gap;
}

// One pass: each element from first up to stop against the one distance
// bytes after it. Returns whether any pair was exchanged. One copy per
// common size, so that it steps and exchanges by constants.
template <u32 Size> bool comb_pass(char *a, char *stop, size_t distance, size_t size, Compare compar)
{
    if constexpr (Size != 0)
        size = Size;
    bool swapped = false;
    char *b = a + distance;
    do {
        if (compar(a, b) > 0) {
            exchange<Size>(a, b, size);
            swapped = true;
        }
        a += size;
        b += size;
    } while (a != stop);
    return swapped;
}
}
}

// The gap shrinks until 1. A consistent comparison makes the passes with
// gap 1 a bubble sort, which is done after nmemb of them at most (each puts
// one more element in its final place, the last exchanges nothing).
// Stopping there changes nothing for such a comparison, and ends the sort
// for one that contradicts itself.
extern "C" void qsort(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *))
{
    using namespace rt;
    if (nmemb < 2)
        return;
    auto *first = static_cast<char *>(base);
    auto *pass = size == 4 ? comb_pass<4> : size == 8 ? comb_pass<8> : comb_pass<0>;
    u32 gap = nmemb, last_passes = nmemb;
    bool swapped;
    do {
        gap = next_gap(gap);
        // Element i against element i + gap, for i from 0 to nmemb - gap - 1.
        swapped = pass(first, first + (nmemb - gap) * size, gap * size, size, compar);
    } while (gap > 1 || (swapped && --last_passes != 0));
}
