// vsnprintf: the one formatter behind every printing function. One pass over
// the format, straight into the caller's buffer; no allocation, no state.
// The loop copies literal text, parses one directive (a '%' up to its
// conversion byte) and hands the conversion to the function of its kind:
// integers, text, the count.
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include "conv/internal.h"

#include "stdio/format.h"

namespace rt {
namespace {
// The flag characters all lie between ' ' and '0': one small table, indexed
// from ' ', tells whether a byte is a flag and which.
struct FlagTable {
    u8 bit['0' - ' ' + 1];
};
constexpr FlagTable make_flag_table()
{
    FlagTable t{};
    t.bit['0' - ' '] = zero_fill;
    t.bit['-' - ' '] = left_justify;
    t.bit['+' - ' '] = plus_sign;
    t.bit['\'' - ' '] = grouping;
    t.bit[' ' - ' '] = space_sign;
    t.bit['#' - ' '] = alternate;
    return t;
}
constexpr FlagTable flag_table = make_flag_table();
static_assert(flag_table.bit[0] == space_sign && flag_table.bit[16] == zero_fill);

// Flags, width, precision and size modifiers after a '%', into the record;
// returns the format just past the conversion byte, which the record keeps.
// Width and precision accumulate in unsigned arithmetic, so absurd digit
// strings wrap rather than overflow; a width that ends up negative as a
// signed number gives no fill, a precision that does counts as none.
[[gnu::noinline, gnu::regparm(3)]] const u8 *parse_full_spec(const u8 *f, FormatSpec &spec, va_list &ap)
{
    u32 c, flags = 0;
    for (;;) {
        c = *f++;
        u32 k = c - ' ';
        if (k >= sizeof flag_table.bit || flag_table.bit[k] == 0)
            break;
        flags |= flag_table.bit[k];
    }
    u32 width = 0;
    for (;; c = *f++) {
        if (c - '0' < 10) {
            width = width * 10 + (c - '0');
        } else if (c == '*') {
            int w = va_arg(ap, int);
            width = w;
            if (w < 0) {
                width = 0u - width;
                flags |= left_justify;
            }
        } else {
            break;
        }
    }
    u32 precision = ~0u;
    if (c == '.') {
        precision = 0;
        for (;;) {
            c = *f++;
            if (c - '0' < 10) {
                precision = precision * 10 + (c - '0');
            } else if (c == '*') {
                int p = va_arg(ap, int);
                precision = p < 0 ? ~0u : p;
            } else {
                break;
            }
        }
    }
    int rank = 0;
    for (;; c = *f++) {
        if (c == 'h') rank--;
        else if (c == 'l') rank++;
        else if (c == 'L' || c == 'q') rank += 2;
        else if (c == 'j') rank = 2;
        else if (c == 'z' || c == 't') rank = 1;
        else break;
    }
    spec = {flags, width, precision, rank, c};
    return f;
}

// Most directives are a bare conversion letter: no parsing to do.
[[gnu::always_inline]] inline const u8 *parse_spec(const u8 *f, FormatSpec &spec, va_list &ap)
{
    u32 c = *f;
    if (c - 'a' < 26 && ((modifier_letters >> (c - 'a')) & 1) == 0) {
        spec = {0, 0, ~0u, 0, c};
        return f + 1;
    }
    return parse_full_spec(f, spec, ap);
}

// An integer conversion: with no flag, width or precision and 32 bits, its
// places alone.
[[gnu::always_inline]] inline u32 put_integer(Output out, const FormatSpec &spec, u32 base,
                                             u64 magnitude, bool negative)
{
    if (((spec.flags & ~(signed_value | upper_case)) | spec.width | (spec.precision + 1) |
         static_cast<u32>(magnitude >> 32)) == 0) {
        if (negative)
            out.put('-');
        return put_places(out, static_cast<u32>(magnitude), base | (spec.flags & upper_case) / 8 << 8);
    }
    return put_integer_in_full(out, spec, base, magnitude, negative);
}

// The first `length` bytes of text, filled to the width.
[[gnu::always_inline]] inline u32 put_text(Output out, const FormatSpec &spec, const char *text, u32 length)
{
    u32 pad = static_cast<int>(spec.width) > 0 && spec.width > length ? spec.width - length : 0;
    if ((spec.flags & left_justify) == 0)
        out.fill((spec.flags & zero_fill) ? '0' : ' ', pad);
    out.copy(text, length);
    if (spec.flags & left_justify)
        out.fill(' ', pad);
    return out.count;
}

// %n: the count so far, in the width of the size rank.
void put_count(const Output &out, int rank, void *p)
{
    if (rank <= -2)
        *static_cast<char *>(p) = static_cast<char>(out.count);
    else if (rank == -1)
        *static_cast<short *>(p) = static_cast<short>(out.count);
    else if (rank >= 2)
        *static_cast<u64 *>(p) = out.count;
    else
        *static_cast<u32 *>(p) = out.count;
}

// An integer argument by size rank; below 64 bits everything stays in 32.
// Stores the magnitude and returns whether the value is negative.
[[gnu::always_inline]] inline bool integer_argument(va_list &ap, int rank, bool is_signed, u64 &magnitude)
{
    if (rank >= 2) {
        magnitude = va_arg(ap, u64);
        if (is_signed && static_cast<i64>(magnitude) < 0) {
            magnitude = 0 - magnitude;
            return true;
        }
        return false;
    }
    u32 v = va_arg(ap, u32);
    if (rank <= -2)
        v = is_signed ? static_cast<u32>(static_cast<signed char>(v)) : static_cast<u8>(v);
    else if (rank == -1)
        v = is_signed ? static_cast<u32>(static_cast<short>(v)) : static_cast<u16>(v);
    bool negative = is_signed && static_cast<int>(v) < 0;
    magnitude = negative ? 0 - v : v;
    return negative;
}

// The length of the text a 's' conversion prints: up to its NUL, at most
// the precision.
[[gnu::always_inline]] inline u32 text_length(const char *text, u32 precision)
{
    u32 length = 0;
    if (precision == ~0u) {
        while (text[length] != 0)
            length++;
        return length;
    }
    while (length < precision && text[length] != 0)
        length++;
    return length;
}

// One conversion; returns the new count.
[[gnu::noinline, gnu::regparm(3)]] u32 convert(Output out, FormatSpec &spec, va_list &ap)
{
    u32 base = 10;
    switch (spec.conversion) {
    case 'd':
    case 'i':
        spec.flags |= signed_value;
        break;
    case 'u':
        break;
    case 'o':
        base = 8;
        break;
    case 'X':
        spec.flags |= upper_case;
        [[fallthrough]];
    case 'x':
        base = 16;
        break;
    case 'P':
        spec.flags |= upper_case;
        [[fallthrough]];
    case 'p':
        // A pointer is 32 bits whatever the modifiers, with 8 places.
        spec.flags |= alternate;
        spec.precision = 8;
        spec.rank = 0;
        base = 16;
        break;
    case 'c':
    case 's': {
        char ch;
        const char *text = &ch;
        u32 length;
        if (spec.conversion == 'c') {
            ch = static_cast<char>(va_arg(ap, int));
            length = spec.precision != 0;
        } else {
            text = va_arg(ap, const char *);
            if (text == nullptr)
                text = "(null)";
            length = text_length(text, spec.precision);
        }
        return put_text(out, spec, text, length);
    }
    case 'n':
        put_count(out, spec.rank, va_arg(ap, void *));
        return out.count;
    default:
        // Any other byte stands for itself and takes no argument.
        out.put(static_cast<char>(spec.conversion));
        return out.count;
    }
    u64 magnitude;
    bool negative = integer_argument(ap, spec.rank, spec.flags & signed_value, magnitude);
    return put_integer(out, spec, base, magnitude, negative);
}

// The most common directives, a bare d, i, u, x or s: no flag,
// width, precision or size to look at. Returns the new count, or not_plain
// for any other byte. Out of line, as is every conversion, so that the
// loop over the literal text keeps its few words in registers.
constexpr u32 not_plain = ~0u;

[[gnu::always_inline]] inline u32 put_plain(Output out, u32 c, va_list &ap)
{
    u32 base = 10, v;
    switch (c) {
    case 'd':
    case 'i': {
        int value = va_arg(ap, int);
        v = static_cast<u32>(value);
        if (value < 0) {
            out.put('-');
            v = 0 - v;
        }
        break;
    }
    case 'u':
        v = va_arg(ap, u32);
        break;
    case 'x':
        base = 16;
        v = va_arg(ap, u32);
        break;
    case 's': {
        const char *text = va_arg(ap, const char *);
        if (text == nullptr)
            text = "(null)";
        out.copy(text, text_length(text, ~0u));
        return out.count;
    }
    default:
        return not_plain;
    }
    return put_places(out, v, base);
}
}
}

extern "C" int vsnprintf(char *buffer, size_t size, const char *format, va_list ap)
{
    rt::Output out{buffer, size, 0};
    const rt::u8 *f = reinterpret_cast<const rt::u8 *>(format);
    for (;;) {
        rt::u32 c;
        for (; (c = *f) != '%' && c != 0; f++)
            out.put(static_cast<char>(c));
        if (c == 0)
            break;
        f++;
        rt::u32 count = rt::put_plain(out, *f, ap);
        if (count != rt::not_plain) {
            out.count = count;
            f++;
            continue;
        }
        rt::FormatSpec spec;
        f = rt::parse_spec(f, spec, ap);
        // The end of the format inside a directive drops it.
        if (spec.conversion == 0)
            break;
        out.count = rt::convert(out, spec, ap);
    }
    return out.finish();
}
