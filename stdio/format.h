// The formatter's pieces shared by its two files: the flags, the output
// cursor, a parsed directive (the text from a '%' to its conversion) and
// the integer writers.
#ifndef TERN_STDIO_FORMAT_H
#define TERN_STDIO_FORMAT_H
#include <errno.h>
#include <limits.h>
#include <string.h>
#include "internal/base.h"

namespace rt {
enum : u32 {
    zero_fill = 0x01,
    left_justify = 0x02,
    plus_sign = 0x04,
    grouping = 0x08,
    space_sign = 0x10,
    alternate = 0x20,
    signed_value = 0x40,
    upper_case = 0x80,
};

// Lower-case digits, then upper-case ones: upper_case / 8 is the offset.
constexpr char digit_table[] = "0123456789abcdef0123456789ABCDEF";
static_assert(upper_case / 8 == 16 && digit_table[16 + 10] == 'A');

// A count that has passed INT_MAX cannot be returned; it is parked here,
// where single characters cannot carry it round to small values again.
constexpr u32 too_long = 0x80000000u;

// Where the characters go. Character number `count` is stored only while
// count < size (unsigned): size 0 never touches the buffer, the largest size
// never cuts. Every store is bounded by size, so a character that is not
// stored costs nothing beyond being counted.
struct Output {
    char *buffer;
    u32 size;
    u32 count;

    [[gnu::always_inline]] void put(char c)
    {
        if (count < size)
            buffer[count] = c;
        count++;
    }
    // How many of the next n characters are stored.
    [[gnu::always_inline]] u32 room(u32 n) const
    {
        u32 r = count < size ? size - count : 0;
        return n < r ? n : r;
    }
    // Counts n characters whose stored part is already in place. A count
    // past INT_MAX is parked at too_long and then only moves on by single
    // characters: a buffer no larger than INT_MAX bytes is complete by then,
    // and a larger one (which must hold the whole output) is never written
    // past the true position.
    [[gnu::always_inline]] void advance(u32 n)
    {
        u32 c = count + n;
        if (c < count || c > INT_MAX) [[unlikely]]
            c = count > too_long ? count : too_long;
        count = c;
    }
    // n copies of c (a fill, only in the less common paths: out of line).
    [[gnu::noinline, gnu::regparm(3)]] void fill(char c, u32 n)
    {
        memset(buffer + count, c, room(n));
        advance(n);
    }
    [[gnu::always_inline]] void copy(const char *text, u32 n)
    {
        memcpy(buffer + count, text, room(n));
        advance(n);
    }
    // The terminator after the whole output, or in place of the last stored
    // character of a cut one; -1 with EOVERFLOW for a length past INT_MAX.
    [[gnu::always_inline]] int finish()
    {
        if (count < size)
            buffer[count] = 0;
        else if (size != 0)
            buffer[size - 1] = 0;
        if (count > INT_MAX) [[unlikely]] {
            errno = EOVERFLOW;
            return -1;
        }
        return static_cast<int>(count);
    }
};

struct FormatSpec {
    u32 flags;
    u32 width;       // as a signed number, 0 or less means no fill
    u32 precision;   // ~0u: none
    int rank;        // size modifiers added up: -2 char ... 2 64-bit
    u32 conversion;  // the byte that ended the directive (0: the format did)
};

// The places of v alone: from the right when they all fit, else as a field
// of which only what fits is stored. base_and_case: the base, and the
// offset of the digits' case in bits 8 and up.
[[gnu::regparm(3)]] u32 put_places(Output out, u32 v, u32 base_and_case);

// Sign, prefix, fills and digits of one integer conversion with a flag, a
// width, a precision, 64 bits or too little room.
u32 put_integer_in_full(Output out, const FormatSpec &spec, u32 base, u64 magnitude, bool negative);
}

#endif
