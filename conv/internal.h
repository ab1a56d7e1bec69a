// The conversion core: every text-to-integer routine in the library calls it.
#ifndef TERN_CONV_INTERNAL_H
#define TERN_CONV_INTERNAL_H
#include <stdarg.h>
#include <stdio.h>
#include "internal/base.h"

namespace rt {
// The lower-case letters that are size modifiers in a format rather than
// conversions, for the formatter and the scanner alike.
constexpr u32 modifier_letters = 1u << ('h' - 'a') | 1u << ('j' - 'a') | 1u << ('l' - 'a') |
                                 1u << ('q' - 'a') | 1u << ('t' - 'a') | 1u << ('z' - 'a');

constexpr u32 not_a_digit = 0xffffffffu;

// The value of byte c as a digit below base, or not_a_digit. Digits 0-9
// are below `decimal`, the smaller of base and 10; letters of either case
// are 10-35.
[[gnu::always_inline]] inline u32 digit_value(u32 c, u32 decimal, int base)
{
    u32 d = c - '0';
    if (d >= decimal) {
        // c - 'A' is 0-25 for upper case and 32-57 for lower case; clearing
        // bit 5 folds the two, and nothing else lands below 26.
        u32 l = (d - ('A' - '0')) & ~0x20u;
        d = l < 26 && static_cast<int>(l + 10) < base ? l + 10 : not_a_digit;
    }
    return d;
}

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

// What the scanner reads: a string, whose terminator ends it, or a stream
// read one byte at a time. A stream's byte is held in `held` (p == held)
// until taken (p == held + 1); a held byte that is never taken goes back to
// the stream as its pushed-back byte.
struct ScanInput {
    const u8 *p;
    const u8 *start;
    FILE *stream;       // null for a string
    u32 before;         // a stream's bytes taken before `start`
    u8 held[2];

    // The next byte, or -1 at the end of the input. A string's bytes are
    // read in place; its terminator, or a stream, takes the call.
    [[gnu::always_inline]] int peek()
    {
        u32 c = *p;
        return c != 0 ? static_cast<int>(c) : next_byte();
    }
    [[gnu::always_inline]] void take() { p++; }
    u32 consumed() const { return before + static_cast<u32>(p - start); }
    // At a NUL in hand: -1 for a string's terminator, else a stream's next
    // byte into `held` (a held NUL byte is returned as it is).
    int next_byte();
};

// The scanner: the number of conversions made, or -1 when the input ended
// before the first.
int scan(ScanInput &in, const char *format, va_list ap);
}

#endif
