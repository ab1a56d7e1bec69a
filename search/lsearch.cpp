// lfind and lsearch: a linear search of an array, lsearch adding the key at
// its end when it is not there.
#include <search.h>
#include <string.h>

extern "C" void *lfind(const void *key, const void *base, size_t *nelp, size_t width,
                       int (*compar)(const void *, const void *))
{
    auto *p = static_cast<const char *>(base);
    for (size_t n = *nelp; n != 0; n--, p += width)
        if (compar(key, p) == 0)
            return const_cast<char *>(p);
    return nullptr;
}

extern "C" void *lsearch(const void *key, void *base, size_t *nelp, size_t width,
                         int (*compar)(const void *, const void *))
{
    void *found = lfind(key, base, nelp, width, compar);
    if (found != nullptr)
        return found;
    char *end = static_cast<char *>(base) + *nelp * width;
    memcpy(end, key, width);
    ++*nelp;
    return end;
}
