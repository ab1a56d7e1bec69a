// Memory and string routines that other areas use beyond the public ones.
#ifndef TERN_STRING_INTERNAL_H
#define TERN_STRING_INTERNAL_H
#include <bits/abi.h>
#include "internal/base.h"

namespace rt {
// Exchanges the contents of two n-byte areas, from the first byte up. The
// areas never overlap, so whole words may go for the bulk: the result is the
// same as byte by byte. Inline: qsort exchanges small elements in its loop.
[[gnu::always_inline]] inline void memxchg(void *a, void *b, size_t n)
{
    auto *p = static_cast<u8 *>(a);
    auto *q = static_cast<u8 *>(b);
    for (; n >= 4; n -= 4, p += 4, q += 4) {
        Word t = *reinterpret_cast<Word *>(p);
        *reinterpret_cast<Word *>(p) = *reinterpret_cast<Word *>(q);
        *reinterpret_cast<Word *>(q) = t;
    }
    for (; n != 0; n--, p++, q++) {
        u8 t = *p;
        *p = *q;
        *q = t;
    }
}

// The length of the leading run of s whose bytes are in set (complement 0)
// or not in set (complement 1). The terminator of s always ends the run.
size_t str_span(const char *s, const char *set, int complement);

// The length of path without its trailing slashes, a lone "/" kept; 0 for a
// null or empty path. basename and dirname start from it.
size_t path_length(const char *path);

// A word holds a zero byte exactly when this is not 0; its lowest set bit
// lies in the first zero byte (a borrow can only flag bytes above that one).
[[gnu::always_inline]] constexpr u32 zero_bytes(u32 w) { return (w - 0x01010101u) & ~w & 0x80808080u; }
}

#endif
