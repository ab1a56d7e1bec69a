// memmem: the first occurrence of a needle, testing its second byte first.
#include <string.h>
#include "string/internal.h"

// A match at i needs hay[i + 1] == c1. After a miss at i with c0 == c1,
// hay[i + 1] is not c0, so no match starts at i + 1 either; after a failed
// full test with c0 != c1, hay[i + 1] is c1 and so not c0. Those steps skip
// two positions.
extern "C" void *memmem(const void *hay, size_t hlen, const void *needle, size_t nlen)
{
    auto *h = static_cast<const unsigned char *>(hay);
    auto *w = static_cast<const unsigned char *>(needle);
    if (nlen == 0 || nlen > hlen)
        return nullptr;
    if (nlen == 1)
        return memchr(hay, w[0], hlen);
    unsigned char c0 = w[0], c1 = w[1];
    size_t miss = c0 == c1 ? 2 : 1;
    size_t retry = c0 == c1 ? 1 : 2;
    for (size_t i = 0; i <= hlen - nlen;) {
        if (h[i + 1] != c1)
            i += miss;
        else if (memcmp(h + i + 2, w + 2, nlen - 2) == 0 && h[i] == c0)
            return const_cast<unsigned char *>(h + i);
        else
            i += retry;
    }
    return nullptr;
}
