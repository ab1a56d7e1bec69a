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

constexpr char lower_digits[] = "0123456789abcdef";
constexpr char upper_digits[] = "0123456789ABCDEF";

// Output character number `at` is stored only while at < size (unsigned):
// size 0 never touches the buffer, the largest size never cuts.

// n copies of c from position at; only what fits is written, however large
// n is. Returns the position after them.
u32 fill(char *buffer, u32 size, u32 at, u32 n, char c)
{
    if (at < size) {
        u32 room = size - at;
        char *p = buffer + at;
        for (u32 i = 0, m = n < room ? n : room; i < m; i++)
            p[i] = c;
    }
    return at + n;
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

// The digit field at positions [start, end), written from its right end with
// '_' after every `group` digits and each position tested against size.
// Places left when the magnitude reaches zero are the precision's zeros.
[[gnu::noinline]] void write_field(char *buffer, u32 size, u32 start, u32 end, u64 v, u32 base,
                                   u32 group, const char *digit_chars)
{
    u32 in_group = group;
    while (end != start) {
        end--;
        char c;
        if (in_group == 0) {
            c = '_';
            in_group = group;
        } else {
            c = digit_chars[next_place(v, base)];
            in_group--;
        }
        if (end < size)
            buffer[end] = c;
    }
}
}
}

extern "C" int vsnprintf(char *buffer, size_t size, const char *format, va_list ap)
{
    using namespace rt;
    u32 count = 0;
    const u8 *f = reinterpret_cast<const u8 *>(format);
    for (;;) {
        u32 c = *f++;
        if (c != '%') {
            if (c == 0)
                break;
            if (count < size)
                buffer[count] = static_cast<char>(c);
            count++;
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

        // Width and precision accumulate in unsigned arithmetic, so absurd
        // digit strings wrap rather than overflow; a width that ends up
        // negative as a signed number gives no fill, a precision that does
        // counts as none.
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

        // Size modifiers add up; the sum is clamped to char..64-bit only by
        // the way the conversions below compare it.
        int rank = 0;
        u32 base = 10;
        u64 magnitude;
        bool negative = false;
        const char *text;
        char ch;
        u32 length;
        for (;; c = *f++) {
            switch (c) {
            case 'h': rank--; continue;
            case 'l': rank++; continue;
            case 'L': case 'q': rank += 2; continue;
            case 'j': rank = 2; continue;
            case 'z': case 't': rank = 1; continue;
            case 'd':
            case 'i':
                flags |= signed_value;
                break;
            case 'u':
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
                magnitude = reinterpret_cast<u32>(va_arg(ap, void *));
                base = 16;
                flags |= alternate;
                precision = 8;
                goto put_integer;
            case 'c':
                ch = static_cast<char>(va_arg(ap, int));
                text = &ch;
                length = precision != 0;
                goto put_text;
            case 's':
                text = va_arg(ap, const char *);
                if (text == nullptr)
                    text = "(null)";
                for (length = 0; length < precision && text[length] != 0; length++) {
                }
                goto put_text;
            case 'n': {
                void *p = va_arg(ap, void *);
                if (rank <= -2)
                    *static_cast<char *>(p) = static_cast<char>(count);
                else if (rank == -1)
                    *static_cast<short *>(p) = static_cast<short>(count);
                else if (rank >= 2)
                    *static_cast<u64 *>(p) = count;
                else
                    *static_cast<u32 *>(p) = count;
                goto next;
            }
            default:
                // The end of the format inside a specification drops it; any
                // other byte stands for itself and takes no argument.
                if (c == 0)
                    goto done;
                if (count < size)
                    buffer[count] = static_cast<char>(c);
                count++;
                goto next;
            }
            break;
        }

        // The argument by size rank; below 64 bits everything stays in 32.
        if (rank >= 2) {
            magnitude = va_arg(ap, u64);
            if ((flags & signed_value) && static_cast<i64>(magnitude) < 0) {
                magnitude = 0 - magnitude;
                negative = true;
            }
        } else {
            u32 v = va_arg(ap, u32);
            bool is_signed = (flags & signed_value) != 0;
            if (rank <= -2)
                v = is_signed ? static_cast<u32>(static_cast<signed char>(v)) : static_cast<u8>(v);
            else if (rank == -1)
                v = is_signed ? static_cast<u32>(static_cast<short>(v)) : static_cast<u16>(v);
            if (is_signed && static_cast<int>(v) < 0) {
                v = 0 - v;
                negative = true;
            }
            magnitude = v;
        }

    put_integer: {
        bool wide = (magnitude >> 32) != 0;
        u32 low = static_cast<u32>(magnitude);
        u32 natural = 0;
        if (!wide) {
            for (u32 v = low; v != 0; v /= base)
                natural++;
        } else {
            for (u64 v = magnitude; v != 0; next_place(v, base))
                natural++;
        }
        u32 shown = natural > 1 ? natural : 1;    // zero still shows one digit
        u32 digits = shown;
        u32 group = digits;                         // one group: no separator
        u32 field = digits;
        u32 pad = 0;
        if (((flags & ~(signed_value | upper_case)) | width | (precision + 1)) == 0) {
            // No flag, width or precision: at most a minus sign before the digits.
            if (negative) {
                if (count < size)
                    buffer[count] = '-';
                count++;
            }
        } else {
            // Octal '#' asks for one leading zero more than the digits.
            int places = static_cast<int>(precision);
            if (base == 8 && (flags & alternate) && static_cast<int>(natural) >= places)
                places = natural + 1;
            if (static_cast<int>(digits) < places)
                group = field = digits = places;
            if (flags & grouping) {
                group = base == 16 ? 4 : 3;
                field += (digits - 1) / group;
            }
            char sign = negative ? '-' : (flags & plus_sign) ? '+' : (flags & space_sign) ? ' ' : 0;
            bool prefix = (flags & alternate) && base == 16;
            u32 needed = field + (sign != 0) + (prefix ? 2 : 0);
            if (static_cast<int>(width) > 0 && width > needed)
                pad = width - needed;

            if (pad != 0 && (flags & (zero_fill | left_justify)) == 0)
                count = fill(buffer, size, count, pad, ' ');
            if (sign != 0) {
                if (count < size)
                    buffer[count] = sign;
                count++;
            }
            if (prefix) {
                if (count < size)
                    buffer[count] = '0';
                count++;
                if (count < size)
                    buffer[count] = (flags & upper_case) ? 'X' : 'x';
                count++;
            }
            // The zero fill goes between prefix and digits, and is never grouped.
            if (pad != 0 && (flags & (zero_fill | left_justify)) == zero_fill)
                count = fill(buffer, size, count, pad, '0');
        }

        const char *digit_chars = (flags & upper_case) ? upper_digits : lower_digits;
        u32 start = count;
        count += field;
        if (!wide && field == digits && start <= size && field <= size - start) {
            // The common case: 32 bits, ungrouped, wholly inside the buffer.
            char *p = buffer + count;
            char *first = buffer + start;
            char *zeros = p - shown;
            u32 v = low;
            do {
                *--p = digit_chars[v % base];
                v /= base;
            } while (p != zeros);
            while (p != first)
                *--p = '0';
        } else {
            write_field(buffer, size, start, count, magnitude, base, group, digit_chars);
        }
        if (pad != 0 && (flags & left_justify))
            count = fill(buffer, size, count, pad, ' ');
        goto next;
    }

    put_text: {
        u32 pad = static_cast<int>(width) > 0 && width > length ? width - length : 0;
        if (pad != 0 && (flags & left_justify) == 0)
            count = fill(buffer, size, count, pad, (flags & zero_fill) ? '0' : ' ');
        if (count < size) {
            u32 room = size - count;
            char *p = buffer + count;
            for (u32 i = 0, m = length < room ? length : room; i < m; i++)
                p[i] = text[i];
        }
        count += length;
        if (pad != 0 && (flags & left_justify))
            count = fill(buffer, size, count, pad, ' ');
    }
    next:;
    }
done:
    if (count < size)
        buffer[count] = 0;
    else if (size != 0)
        buffer[size - 1] = 0;
    return count;
}
