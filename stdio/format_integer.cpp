// The integer conversions' digits: counted, then written from the right;
// a field cut by the buffer visits only the places it stores.
#include "stdio/format.h"

namespace rt {
namespace {
// One place of the magnitude: returns the remainder and leaves the quotient.
// Only a magnitude with a high word needs the 64-bit division.
inline u32 next_place(u64 &v, u32 base)
{
    if ((v >> 32) == 0) {
        u32 low = static_cast<u32>(v);
        v = low / base;
        return low % base;
    }
    return divide(v, base);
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

}

u32 put_integer_in_full(Output out, const FormatSpec &spec, u32 base, u64 magnitude, bool negative)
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

[[gnu::regparm(3)]] u32 put_places(Output out, u32 v, u32 base_and_case)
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
}
