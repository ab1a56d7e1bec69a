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
}

#endif
