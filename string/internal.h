// Memory and string routines that other areas use beyond the public ones.
#ifndef TERN_STRING_INTERNAL_H
#define TERN_STRING_INTERNAL_H
#include <bits/abi.h>
#include "internal/base.h"

namespace rt {
// The length of the leading run of s whose bytes are in set (complement 0)
// or not in set (complement 1). The terminator of s always ends the run.
size_t str_span(const char *s, const char *set, int complement);

// A word holds a zero byte exactly when this is not 0; its lowest set bit
// lies in the first zero byte (a borrow can only flag bytes above that one).
[[gnu::always_inline]] constexpr u32 zero_bytes(u32 w) { return (w - 0x01010101u) & ~w & 0x80808080u; }

// strcmp and strncmp: the difference of the first differing bytes, as
// unsigned values, looking at n bytes at most when Bounded. Strings with the
// same alignment are compared a word at a time from a word boundary: a word
// is read only when every byte before it is equal and nonzero, and an
// aligned word never straddles a page.
template <bool Bounded> [[gnu::always_inline]] inline int compare_strings(const u8 *p, const u8 *q, size_t n)
{
    u32 apart = reinterpret_cast<u32>(p) ^ reinterpret_cast<u32>(q);
    if ((apart & 3) == 0) {
        // With the same alignment to eight bytes too, bytes go up to such a
        // boundary, then pairs of words, which never straddle a page.
        u32 align = (apart & 7) == 0 ? 7 : 3;
        for (; (reinterpret_cast<u32>(p) & align) != 0; p++, q++, n--) {
            if (Bounded && n == 0)
                return 0;
            if (*p != *q || *p == 0)
                return *p - *q;
        }
        // One index serves both: q's word lies at a fixed distance from p's.
        u32 distance = q - p;
        // x & y has a zero byte where either word has one (and where they
        // share no bit, which the exact test passes over). A pair that
        // differs is left to the word loop, which finds the word.
        if (align == 7) {
            for (; !Bounded || n >= 8; p += 8, n -= 8) {
                u32 x = *reinterpret_cast<const Word *>(p), y = *reinterpret_cast<const Word *>(p + 4);
                if (x != *reinterpret_cast<const Word *>(p + distance) || y != *reinterpret_cast<const Word *>(p + distance + 4))
                    break;
                if (zero_bytes(x & y) != 0 && (zero_bytes(x) | zero_bytes(y)) != 0)
                    return 0;
            }
        }
        for (; !Bounded || n >= 4; n -= 4) {
            u32 x = *reinterpret_cast<const Word *>(p);
            if (x != *reinterpret_cast<const Word *>(p + distance))
                break;
            p += 4;
            if (zero_bytes(x) != 0)
                return 0;
        }
        // The words differ, or fewer than four bytes are left: the bytes
        // find the difference, or a terminator before it.
        q = p + distance;
    }
    for (;; p++, q++, n--) {
        if (Bounded && n == 0)
            return 0;
        if (*p != *q || *p == 0)
            return *p - *q;
    }
}
}

#endif
