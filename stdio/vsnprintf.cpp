// vsnprintf: the one formatter behind every printing function. One pass over
// the format, straight into the caller's buffer; no allocation, no state.
// The loop copies literal text, parses one specification and hands its
// conversion to the function of its kind: integers, text, the count.
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include "conv/internal.h"

namespace rt {
namespace {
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
    [[gnu::always_inline]] void fill(char c, u32 n)
    {
        if (n != 0) {
            memset(buffer + count, c, room(n));
            advance(n);
        }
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
    u32 conversion;  // the byte that ended the specification (0: the format did)
};

// Flags, width, precision and size modifiers after a '%'; returns the
// format just past the conversion byte, left in spec.conversion. Width and
// precision accumulate in unsigned arithmetic, so absurd digit strings wrap
// rather than overflow; a width that ends up negative as a signed number
// gives no fill, a precision that does counts as none.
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

// Most specifications are a bare conversion letter: no parsing to do.
[[gnu::always_inline]] inline const u8 *parse_spec(const u8 *f, FormatSpec &spec, va_list &ap)
{
    u32 c = *f;
    if (c - 'a' < 26 && ((modifier_letters >> (c - 'a')) & 1) == 0) {
        spec = {0, 0, ~0u, 0, c};
        return f + 1;
    }
    return parse_full_spec(f, spec, ap);
}

// One place of the magnitude: returns the remainder and leaves the quotient.
// Only a magnitude with a high word needs the 64-bit division.
inline u32 next_place(u64 &v, u32 base)
{
    if ((v >> 32) == 0) {
        u32 low = static_cast<u32>(v);
        v = low / base;
        return low % base;
    }
    u32 r = static_cast<u32>(v % base);
    v /= base;
    return r;
}

u32 count_places(u64 v, u32 base)
{
    u32 n = 0;
    for (; v != 0; next_place(v, base))
        n++;
    return n;
}

// A digit field of `places` digits, the magnitude's `natural` ones on the
// right and zeros before them, with '_' between groups of `group` counted
// from the right; `length` characters in all, of which the first `stored`
// are stored at p. Only stored positions are visited: the zeros at the left
// from the left, the magnitude's places (at most 64, with their separators)
// from the right, so a precision of any size costs what it stores.
struct Field {
    u64 v;
    u32 base, natural, group;
    const char *digits;
};

void store_field(char *p, u32 stored, u32 length, const Field &f)
{
    u32 real = f.natural == 0 ? 0 : f.natural + (f.natural - 1) / f.group;
    // Among the zeros, position j is a separator when length - j is a
    // multiple of group + 1.
    u32 phase = length % (f.group + 1);
    for (u32 j = 0, zeros = length - real; j < stored && j < zeros; j++) {
        p[j] = phase == 0 ? '_' : '0';
        phase = phase == 0 ? f.group : phase - 1;
    }
    u64 v = f.v;
    for (u32 r = 0, in_group = f.group; r < real; r++) {
        char c;
        if (in_group == 0) {
            c = '_';
            in_group = f.group;
        } else {
            c = f.digits[next_place(v, f.base)];
            in_group--;
        }
        u32 j = length - 1 - r;
        if (j < stored)
            p[j] = c;
    }
}

// Sign, prefix, fills and digits of one integer conversion with a flag, a
// width, a precision, 64 bits or too little room.
[[gnu::noinline]] u32 put_integer_in_full(Output out, const FormatSpec &spec, u32 base, u64 magnitude, bool negative)
{
    u32 flags = spec.flags;
    u32 natural = count_places(magnitude, base);
    // Octal '#' asks for one leading zero more than the digits.
    u32 wanted = spec.precision;
    if (base == 8 && (flags & alternate) && static_cast<int>(natural) >= static_cast<int>(wanted))
        wanted = natural + 1;
    u32 places = natural > 1 ? natural : 1;     // zero still shows one digit
    if (static_cast<int>(places) < static_cast<int>(wanted))
        places = wanted;
    u32 group = (flags & grouping) ? (base == 16 ? 4 : 3) : places;
    u32 length = places + (places - 1) / group;
    char sign = negative ? '-' : (flags & plus_sign) ? '+' : (flags & space_sign) ? ' ' : 0;
    bool prefix = (flags & alternate) && base == 16;
    u32 needed = length + (sign != 0) + (prefix ? 2 : 0);
    u32 pad = static_cast<int>(spec.width) > 0 && spec.width > needed ? spec.width - needed : 0;
    u32 fill_mode = flags & (zero_fill | left_justify);
    if (fill_mode == 0)
        out.fill(' ', pad);
    if (sign != 0)
        out.put(sign);
    if (prefix) {
        out.put('0');
        out.put((flags & upper_case) ? 'X' : 'x');
    }
    // The zero fill goes between prefix and digits, and is never grouped.
    if (fill_mode == zero_fill)
        out.fill('0', pad);
    store_field(out.buffer + out.count, out.room(length), length,
                {magnitude, base, natural, group, digit_table + (flags & upper_case) / 8});
    out.advance(length);
    if (fill_mode & left_justify)
        out.fill(' ', pad);
    return out.count;
}

constexpr u32 powers_of_ten[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The places a 32-bit value shows (one for zero, as for one), without a
// division: from its highest bit, and for base 10 one comparison with a
// power of ten (1233 / 4096 is just above log10(2)). Setting the lowest bit
// never crosses a power of the base.
[[gnu::always_inline]] inline u32 places32(u32 v, u32 base)
{
    v |= 1;
    u32 bits = 32 - __builtin_clz(v);
    if (base == 16)
        return (bits + 3) / 4;
    if (base == 8)
        return (bits + 2) / 3;
    u32 t = bits * 1233 >> 12;
    return t + (v >= powers_of_ten[t]);
}

// The places of v in [start, end), right to left. The loop counts the
// places rather than testing the quotient, which keeps it in registers.
[[gnu::noinline, gnu::regparm(3)]] void store_places(char *start, char *end, u32 v, u32 base_and_case)
{
    u32 base = base_and_case & 0xff;
    const char *digits = digit_table + (base_and_case >> 8);
    do {
        *--end = digits[v % base];
        v /= base;
    } while (end != start);
}

// The places of v alone: from the right when they all fit, else as a field
// of which only what fits is stored. base_and_case: the base, and the
// offset of the digits' case in bits 8 and up.
[[gnu::noinline, gnu::regparm(3)]] u32 put_places(Output out, u32 v, u32 base_and_case)
{
    u32 base = base_and_case & 0xff;
    u32 places = places32(v, base);
    char *start = out.buffer + out.count;
    if (out.room(places) == places)
        store_places(start, start + places, v, base_and_case);
    else
        store_field(start, out.room(places), places,
                    {v, base, v != 0 ? places : 0, places, digit_table + (base_and_case >> 8)});
    out.advance(places);
    return out.count;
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

// The most common specifications, a bare d, i, u, o, x, X or s: no flag,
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
    case 'o':
        base = 8;
        v = va_arg(ap, u32);
        break;
    case 'X':
        base = 16 | 16 << 8;    // the upper-case digits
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
        // The end of the format inside a specification drops it.
        if (spec.conversion == 0)
            break;
        out.count = rt::convert(out, spec, ap);
    }
    return out.finish();
}
