// vsnprintf: the one formatter behind every printing function. One pass over
// the format, straight into the caller's buffer; no allocation, no state.
#include <stdarg.h>
#include <stdio.h>
#include "internal/base.h"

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
// from ' ', answers "is it a flag, and which".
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

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";

// Every store goes through the same test: character number `at` of the
// output lands in the buffer only while at < size (unsigned), so a size of 0
// never touches the buffer and the largest size never cuts.
struct Out {
    char *buffer;
    u32 size;
    u32 count;
};

[[gnu::always_inline]] inline void put(Out &o, char c)
{
    if (o.count < o.size)
        o.buffer[o.count] = c;
    o.count++;
}

// n copies of c; only the part that fits is written, however large n is.
void fill(Out &o, u32 n, char c)
{
    if (o.count < o.size) {
        u32 room = o.size - o.count;
        char *p = o.buffer + o.count;
        for (u32 i = 0, m = n < room ? n : room; i < m; i++)
            p[i] = c;
    }
    o.count += n;
}

template <typename T> u32 natural_digits(T v, u32 base)
{
    u32 n = 0;
    for (; v != 0; v /= base)
        n++;
    return n;
}

// The digit field occupies output positions [start, end): written from its
// right end, one remainder and one quotient per place, with '_' after every
// `group` digits. Places left over when v reaches zero are the precision's
// zeros.
template <typename T>
void write_field(Out &o, u32 start, u32 end, T v, u32 base, u32 group, const char *digit_chars)
{
    u32 in_group = group;
    while (end != start) {
        end--;
        char c;
        if (in_group == 0) {
            c = '_';
            in_group = group;
        } else {
            c = digit_chars[v % base];
            v /= base;
            in_group--;
        }
        if (end < o.size)
            o.buffer[end] = c;
    }
}

// One integer conversion: the magnitude and its sign are already known.
void put_integer(Out &o, u64 magnitude, bool negative, u32 base, u32 flags, int width, int precision)
{
    // A magnitude that fits in 32 bits takes the short division path: the
    // same digits for a fraction of the work of a 64-bit division.
    bool wide = (magnitude >> 32) != 0;
    u32 low = static_cast<u32>(magnitude);
    u32 natural = wide ? natural_digits(magnitude, base) : natural_digits(low, base);
    if (base == 8 && (flags & alternate) != 0 && static_cast<int>(natural) >= precision)
        precision = natural + 1;   // octal '#': one leading zero more than the digits
    u32 digits = static_cast<int>(natural) < precision ? precision : (natural != 0 ? natural : 1);
    u32 field = digits;
    if (flags & grouping) {
        u32 group = base == 16 ? 4 : 3;
        field += (digits - 1) / group;
    }
    bool prefix = (flags & alternate) != 0 && base == 16;
    u32 needed = field + (negative || (flags & (plus_sign | space_sign)) != 0) + (prefix ? 2 : 0);
    u32 pad = width > 0 && static_cast<u32>(width) > needed ? width - needed : 0;

    if ((flags & (zero_fill | left_justify)) == 0 && pad != 0)
        fill(o, pad, ' ');
    if (negative)
        put(o, '-');
    else if (flags & plus_sign)
        put(o, '+');
    else if (flags & space_sign)
        put(o, ' ');
    if (prefix) {
        put(o, '0');
        put(o, (flags & upper_case) ? 'X' : 'x');
    }
    // Zero fill sits between the prefix and the digits and is never grouped.
    if ((flags & (zero_fill | left_justify)) == zero_fill && pad != 0)
        fill(o, pad, '0');
    u32 start = o.count;
    o.count += field;
    u32 group = (flags & grouping) ? (base == 16 ? 4 : 3) : digits;
    const char *digit_chars = (flags & upper_case) ? upper_digits : lower_digits;
    if (wide)
        write_field(o, start, o.count, magnitude, base, group, digit_chars);
    else
        write_field(o, start, o.count, low, base, group, digit_chars);
    if ((flags & left_justify) && pad != 0)
        fill(o, pad, ' ');
}

// One character or string conversion: length already cut by the precision.
void put_text(Out &o, const char *text, u32 length, u32 flags, int width)
{
    u32 pad = width > 0 && static_cast<u32>(width) > length ? width - length : 0;
    if ((flags & left_justify) == 0 && pad != 0)
        fill(o, pad, (flags & zero_fill) ? '0' : ' ');
    if (o.count < o.size) {
        u32 room = o.size - o.count;
        char *p = o.buffer + o.count;
        for (u32 i = 0, m = length < room ? length : room; i < m; i++)
            p[i] = text[i];
    }
    o.count += length;
    if ((flags & left_justify) && pad != 0)
        fill(o, pad, ' ');
}
}
}

extern "C" int vsnprintf(char *buffer, size_t size, const char *format, va_list ap)
{
    using namespace rt;
    Out o{buffer, size, 0};
    const u8 *f = reinterpret_cast<const u8 *>(format);
    for (;;) {
        u32 c = *f++;
        if (c != '%') {
            if (c == 0)
                break;
            put(o, static_cast<char>(c));
            continue;
        }

        u32 flags = 0;
        for (;;) {
            c = *f++;
            u32 k = c - ' ';
            if (k >= sizeof flag_table.bit || flag_table.bit[k] == 0)
                break;
            flags |= flag_table.bit[k];
        }

        // Digits accumulate in unsigned arithmetic: an absurd width wraps
        // instead of overflowing, and a negative result means no fill.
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

        u32 precision = static_cast<u32>(-1);
        if (c == '.') {
            precision = 0;
            for (;;) {
                c = *f++;
                if (c - '0' < 10) {
                    precision = precision * 10 + (c - '0');
                } else if (c == '*') {
                    int p = va_arg(ap, int);
                    precision = p < 0 ? static_cast<u32>(-1) : p;
                } else {
                    break;
                }
            }
        }

        int rank = 0;
        for (;; c = *f++) {
            switch (c) {
            case 'h': rank--; continue;
            case 'l': rank++; continue;
            case 'L': case 'q': rank += 2; continue;
            case 'j': rank = 2; continue;
            case 'z': case 't': rank = 1; continue;
            }
            break;
        }
        if (c == 0)
            break;   // cut off by the end of the format: nothing for it
        rank = rank < -2 ? -2 : (rank > 2 ? 2 : rank);

        u32 base;
        switch (c) {
        case 'd':
        case 'i':
            flags |= signed_value;
            base = 10;
            break;
        case 'u':
            base = 10;
            break;
        case 'o':
            base = 8;
            break;
        case 'X':
            flags |= upper_case;
            [[fallthrough]];
        case 'x':
            base = 16;
            break;
        case 'P':
            flags |= upper_case;
            [[fallthrough]];
        case 'p':
            put_integer(o, reinterpret_cast<u32>(va_arg(ap, void *)), false, 16, flags | alternate,
                        width, 8);
            continue;
        case 'c': {
            char ch = static_cast<char>(va_arg(ap, int));
            put_text(o, &ch, precision == 0 ? 0 : 1, flags, width);
            continue;
        }
        case 's': {
            const char *s = va_arg(ap, const char *);
            if (s == nullptr)
                s = "(null)";
            u32 length = 0;
            while (length < precision && s[length] != 0)
                length++;
            put_text(o, s, length, flags, width);
            continue;
        }
        case 'n': {
            void *p = va_arg(ap, void *);
            if (rank == -2)
                *static_cast<char *>(p) = static_cast<char>(o.count);
            else if (rank == -1)
                *static_cast<short *>(p) = static_cast<short>(o.count);
            else if (rank == 2)
                *static_cast<u64 *>(p) = o.count;
            else
                *static_cast<u32 *>(p) = o.count;
            continue;
        }
        default:
            put(o, static_cast<char>(c));
            continue;
        }

        // The argument by size rank; below 64 bits everything stays in 32.
        u64 magnitude;
        bool negative = false;
        if (rank == 2) {
            magnitude = va_arg(ap, u64);
            if ((flags & signed_value) && static_cast<i64>(magnitude) < 0) {
                magnitude = 0 - magnitude;
                negative = true;
            }
        } else {
            u32 v = va_arg(ap, u32);
            bool is_signed = (flags & signed_value) != 0;
            if (rank == -2)
                v = is_signed ? static_cast<u32>(static_cast<signed char>(v)) : static_cast<u8>(v);
            else if (rank == -1)
                v = is_signed ? static_cast<u32>(static_cast<short>(v)) : static_cast<u16>(v);
            if (is_signed && static_cast<int>(v) < 0) {
                v = 0 - v;
                negative = true;
            }
            magnitude = v;
        }
        put_integer(o, magnitude, negative, base, flags, width, precision);
    }
    if (o.count < o.size)
        o.buffer[o.count] = 0;
    else if (o.size != 0)
        o.buffer[o.size - 1] = 0;
    return o.count;
}
