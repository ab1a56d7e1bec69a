// The conversion core: every text-to-integer routine in the library calls it.
#ifndef TERN_CONV_INTERNAL_H
#define TERN_CONV_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The lower-case letters that are size modifiers in a format rather than
// conversions, for the formatter and the scanner alike.
constexpr u32 modifier_letters = 1u << ('h' - 'a') | 1u << ('j' - 'a') | 1u << ('l' - 'a') |
                                 1u << ('q' - 'a') | 1u << ('t' - 'a') | 1u << ('z' - 'a');

// A character bound that no text reaches.
constexpr u32 unbounded = 0xffffffffu;

// Reads at most max_chars characters of text (white space, sign, prefix and
// digits all count): white space, an optional sign, the prefix the base
// allows (base 0 picks 16, 8 or 10 from it), then digits below base. No
// range check and no errno: the value wraps modulo 2^64 and a '-' negates
// it. The stop position goes to *end_out when end_out is not null.
u64 strtoumax_n(const char *text, char **end_out, int base, u32 max_chars);

// The same conversion and the same bits, as a signed value.
i64 strtoimax_n(const char *text, char **end_out, int base, u32 max_chars);

// The low 32 bits of the same conversion, with no bound: for the 32-bit
// results, whose digits then need no check against overflow.
u32 strtou32(const char *text, char **end_out, int base);
}

#endif
