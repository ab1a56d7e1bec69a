// qsort: a comb sort. The gap shrinks by 10/13 each pass (9 and 10 become
// 11, which leaves fewer stragglers), and passes with gap 1 repeat until one
// exchanges nothing. No recursion, no allocation.
#include <stdlib.h>
#include "string/internal.h"

extern "C" void qsort(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *))
{
    if (nmemb < 2)
        return;
    auto *first = static_cast<char *>(base);
    rt::u32 gap = nmemb;
    bool swapped;
    do {
        gap = gap * 10 / 13;
        if (gap == 9 || gap == 10)
            gap = 11;
        else if (gap == 0)
            gap = 1;
        swapped = false;
        // Element i against element i + gap, for i from 0 to nmemb - gap - 1.
        char *a = first, *b = first + gap * size, *stop = first + (nmemb - gap) * size;
        do {
            if (compar(a, b) > 0) {
                rt::memxchg(a, b, size);
                swapped = true;
            }
            a += size;
            b += size;
        } while (a != stop);
    } while (gap > 1 || swapped);
}
