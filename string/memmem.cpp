// memmem: the first occurrence of a needle, testing its second byte first.
#include <string.h>
#include "string/internal.h"

// When the needle's first two bytes are equal, a position whose next byte is
// not that byte cannot start a match either, so a miss skips two. When they
// differ, a position whose next byte matched the second cannot start a match,
// so a failed full test skips two.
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
