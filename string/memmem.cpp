// memmem: the first occurrence of a needle. A simple scan serves ordinary
// searches; when it has compared far more bytes than it has passed (a
// needle like aa...ab in a run of a), the rest of the haystack goes to the
// two-way method, whose time is linear in the haystack and the needle
// whatever they hold, with no table and no allocation.
#include <string.h>
#include "string/internal.h"

namespace rt {
namespace {
// Where the needle is cut in two, and a period of the part after the cut.
struct Factor {
    size_t start, period;
};

// The greatest suffix of w[0, n) in byte order, or in reverse byte order
// when flip is 0xff (a ^ 0xff < b ^ 0xff exactly when a > b): where it
// starts and its period. `start` is the best suffix so far, the one at j is
// being compared with it, k bytes of the two agree.
Factor greatest_suffix(const u8 *w, size_t n, u8 flip)
{
    size_t start = 0, j = 1, k = 0, period = 1;
    while (j + k < n) {
        u8 a = w[j + k] ^ flip, b = w[start + k] ^ flip;
        if (a < b) {
            // Every suffix from start + 1 to j + k is smaller than start's.
            j += k + 1;
            k = 0;
            period = j - start;
        } else if (a == b) {
            if (++k == period) {
                j += period;
                k = 0;
            }
        } else {
            // The suffix at j is greater: it becomes the best one.
            start = j;
            j = start + 1;
            k = 0;
            period = 1;
        }
    }
    return { start, period };
}

// The first position from p up to last whose byte is c1, stepping by miss;
// null when there is none. Out of line so that the loop has registers of
// its own.
[[gnu::noinline]] const u8 *find_second(const u8 *p, const u8 *last, u8 c1, size_t miss)
{
    for (; p <= last; p += miss)
        if (*p == c1)
            return p;
    return nullptr;
}

// The two-way search. The later of the two greatest suffixes cuts the
// needle where no match can be missed: the right part is compared left to
// right, a mismatch there shifts by the bytes that matched; once it
// matches, the left part is compared right to left. When the left part
// repeats at the period of the right part, the needle is periodic and a
// match shifts by that period, remembering how much of the left part is
// then known to match (`known`).
[[gnu::noinline]] const u8 *two_way(const u8 *h, size_t hlen, const u8 *w, size_t nlen)
{
    Factor lt = greatest_suffix(w, nlen, 0), gt = greatest_suffix(w, nlen, 0xff);
    Factor cut = lt.start > gt.start ? lt : gt;
    size_t start = cut.start, shift = cut.period;
    bool periodic = memcmp(w, w + shift, start) == 0;
    if (!periodic)
        shift = (start > nlen - start ? start : nlen - start) + 1;
    size_t known = 0;
    for (size_t j = 0; j <= hlen - nlen;) {
        size_t i = start > known ? start : known;
        while (i < nlen && w[i] == h[j + i])
            i++;
        if (i < nlen) {
            j += i - start + 1;
            known = 0;
            continue;
        }
        i = start;
        while (i > known && w[i - 1] == h[j + i - 1])
            i--;
        if (i <= known)
            return h + j;
        j += shift;
        if (periodic)
            known = nlen - shift;
    }
    return nullptr;
}
}
}

// The simple scan tests the needle's second byte first. A match at i needs
// hay[i + 1] == c1. After a miss at i with c0 == c1, hay[i + 1] is not c0,
// so no match starts at i + 1 either; after a failed full test with
// c0 != c1, hay[i + 1] is c1 and so not c0. Those steps skip two positions.
// A failed full test may have compared the whole needle: once there have
// been more than 8 of them plus 2 for every needle's length passed, the
// two-way search takes over, so the scan never compares more than about
// twice the bytes it passes plus nine needles.
extern "C" void *memmem(const void *hay, size_t hlen, const void *needle, size_t nlen)
{
    using namespace rt;
    auto *h = static_cast<const u8 *>(hay);
    auto *w = static_cast<const u8 *>(needle);
    if (nlen == 0 || nlen > hlen)
        return nullptr;
    if (nlen == 1)
        return memchr(hay, w[0], hlen);
    u8 c0 = w[0], c1 = w[1];
    size_t miss = c0 == c1 ? 2 : 1;
    size_t retry = c0 == c1 ? 1 : 2;
    size_t failed = 0;
    // p is the second byte of the position tested.
    for (const u8 *p = h + 1, *last = h + (hlen - nlen) + 1;; p += retry) {
        p = find_second(p, last, c1, miss);
        if (p == nullptr)
            return nullptr;
        if (memcmp(p + 1, w + 2, nlen - 2) == 0 && p[-1] == c0)
            return const_cast<u8 *>(p - 1);
        size_t passed = p - 1 - h;
        if (++failed > 8 + 2 * (passed / nlen))
            return const_cast<u8 *>(two_way(p - 1, hlen - passed, w, nlen));
    }
}
