// bsearch: halves the range of a sorted array until the key is found or the
// range is empty. The key is always the comparison's first argument.
#include <stdlib.h>

extern "C" void *bsearch(const void *key, const void *base, size_t count, size_t size,
                         int (*compare)(const void *, const void *))
{
    auto *low = static_cast<const char *>(base);
    while (count != 0) {
        const char *middle = low + count / 2 * size;
        int order = compare(key, middle);
        if (order == 0)
            return const_cast<char *>(middle);
        if (order > 0) {
            low = middle + size;
            count -= count / 2 + 1;
        } else {
            count /= 2;
        }
    }
    return nullptr;
}
