// strtoumax_n, strtoimax_n and strtou32: the text-to-integer conversion core.
#include "conv/internal.h"
#include "ctype/internal.h"

namespace rt {
namespace {
// White space, an optional sign, then the prefix the base allows (base 0
// picks 16, 8 or 10 from it), from p up to stop; returns where they end.
// A text that starts with a digit from 1 to 9 has none of them, and its
// callers pass it by.
[[gnu::noinline]] const u8 *read_lead(const u8 *p, const u8 *stop, int &base, bool &negative)
{
    while (p != stop && (char_class(*p) & class_space) != 0)
        p++;
    if (p != stop && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        p++;
    }
    // A prefix is taken even when no digit follows it.
    if ((base == 0 || base == 16) && reinterpret_cast<u32>(stop) - reinterpret_cast<u32>(p) >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x') {
        p += 2;
        base = 16;
    } else if (base == 0) {
        base = 10;
        if (p != stop && *p == '0') {
            p++;
            base = 8;
        }
    }
    return p;
}

[[gnu::always_inline]] inline bool starts_with_lead(const u8 *p) { return static_cast<u32>(*p - '1') >= 9; }

// The digits from p on in 32-bit arithmetic, wrapping: the low half of the
// 64-bit value. The terminator ends them, so no bound is needed. Inlined
// twice, so that base 10 is a constant in one copy.
[[gnu::always_inline]] inline u32 wrapping_digits(const u8 *&p, int base)
{
    u32 b = static_cast<u32>(base);
    u32 decimal = b < 10 ? b : 10;
    u32 v = 0;
    for (u32 d; (d = digit_value(*p, decimal, base)) != not_a_digit; p++)
        v = v * b + d;
    return v;
}

// The digits from p (not at stop) on, in 32-bit arithmetic, moving p past
// them. Returns true when p stops at a digit the value has no room for.
// Inlined twice, so that base 10, the common case, is a constant in one copy.
[[gnu::always_inline]] inline bool narrow_digits(const u8 *&p, const u8 *stop, int base, u32 &small)
{
    u32 b = static_cast<u32>(base);
    u32 decimal = b < 10 ? b : 10;
    // While the value stays at or below `limit` the next step cannot leave
    // 32 bits.
    u32 limit = (0xffffffffu - 35) / b;
    u32 v = 0;
    bool more = false;
    do {
        u32 d = digit_value(*p, decimal, base);
        if (d == not_a_digit)
            break;
        if (v > limit) {
            more = true;
            break;
        }
        v = v * b + d;
    } while (++p != stop);
    small = v;
    return more;
}
}

u64 strtoumax_n(const char *text, char **end_out, int base, u32 max_chars)
{
    // Reading stops at `stop`. The address wraps for a large bound, but the
    // text's terminator always comes first, and stop - p stays the count of
    // characters left.
    const u8 *p = reinterpret_cast<const u8 *>(text);
    const u8 *stop = reinterpret_cast<const u8 *>(reinterpret_cast<u32>(p) + max_chars);

    bool negative = false;
    if (p == stop || starts_with_lead(p))
        p = read_lead(p, stop, base, negative);
    else if (base == 0)
        base = 10;

    // The base is not validated: a negative one takes no digit, 1 takes
    // only 0, one above 36 takes every digit.
    u32 small = 0;
    bool more = false;
    if (p != stop && base >= 0)
        more = base == 10 ? narrow_digits(p, stop, 10, small) : narrow_digits(p, stop, base, small);
    u64 value = small;
    if (more) {
        u32 decimal = base < 10 ? base : 10;
        do {
            u32 d = digit_value(*p, decimal, base);
            if (d == not_a_digit)
                break;
            value = value * static_cast<u32>(base) + d;
        } while (++p != stop);
    }
    if (end_out != nullptr)
        *end_out = const_cast<char *>(reinterpret_cast<const char *>(p));
    return negative ? 0 - value : value;
}

i64 strtoimax_n(const char *text, char **end_out, int base, u32 max_chars)
{
    return static_cast<i64>(strtoumax_n(text, end_out, base, max_chars));
}

u32 strtou32(const char *text, char **end_out, int base)
{
    const u8 *p = reinterpret_cast<const u8 *>(text);
    bool negative = false;
    if (starts_with_lead(p))
        p = read_lead(p, reinterpret_cast<const u8 *>(reinterpret_cast<u32>(p) + unbounded), base, negative);
    else if (base == 0)
        base = 10;
    u32 value = 0;
    if (base == 10)
        value = wrapping_digits(p, 10);
    else if (base >= 0)
        value = wrapping_digits(p, base);
    if (end_out != nullptr)
        *end_out = const_cast<char *>(reinterpret_cast<const char *>(p));
    return negative ? 0 - value : value;
}
}
