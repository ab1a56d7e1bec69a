// scan, vsscanf: the one scanner, over a string or a stream. The loop
// matches white space and literal bytes of the format, parses each
// directive and hands it to the function of its kind: integers,
// characters, strings, sets. No allocation, no state between calls.
#include <stdarg.h>
#include <stdio.h>
#include "conv/internal.h"
#include "ctype/internal.h"

namespace rt {
namespace {
[[gnu::always_inline]] inline bool is_space(u32 c) { return (char_class(static_cast<u8>(c)) & class_space) != 0; }

using Input = ScanInput;

[[gnu::noinline]] void skip_space(Input &in)
{
    while (is_space(static_cast<u32>(in.peek())))   // the end (-1) is no space
        in.take();
}

// Where a directive leaves the scan.
enum class Step { next, counted, input_ended, mismatch, format_ended, not_plain };

struct Directive {
    bool suppress;
    bool width_given;
    u32 width;       // unbounded when not given
    int rank;        // -2 char ... 2 64-bit, clamped
    u32 conversion;
};

// "*", the width and the size modifiers after a '%'; returns the format
// just past the conversion byte. A '*' counts only before the width.
[[gnu::always_inline]] inline const u8 *parse_directive(const u8 *f, Directive &d)
{
    u32 c = *f++;
    d = {false, false, unbounded, 0, c};
    // Most directives are a bare conversion letter.
    if (c - 'a' < 26 && ((modifier_letters >> (c - 'a')) & 1) == 0)
        return f;
    for (; c == '*'; c = *f++)
        d.suppress = true;
    if (c - '0' < 10) {
        d.width_given = true;
        d.width = 0;
        for (; c - '0' < 10; c = *f++)
            d.width = d.width * 10 + (c - '0');
    }
    for (;; c = *f++) {
        if (c == 'h') d.rank--;
        else if (c == 'l') d.rank++;
        else if (c == 'j' || c == 'L' || c == 'q') d.rank = 2;
        else if (c == 'z' || c == 't') d.rank = 1;
        else break;
    }
    d.rank = d.rank < -2 ? -2 : d.rank > 2 ? 2 : d.rank;
    d.conversion = c;
    return f;
}

// Stores an integer through p by size rank: char, short, int, long, 64 bits.
[[gnu::always_inline]] inline void store(void *p, int rank, u64 v)
{
    switch (rank) {
    case -2: *static_cast<u8 *>(p) = static_cast<u8>(v); break;
    case -1: *static_cast<u16 *>(p) = static_cast<u16>(v); break;
    case 2: *static_cast<u64 *>(p) = v; break;
    default: *static_cast<u32 *>(p) = static_cast<u32>(v); break;
    }
}

// A stream's integer, byte by byte, with the grammar of the conversion core:
// a sign, the prefix the base allows, digits, all within the width.
// Returns whether anything was taken.
[[gnu::noinline]] bool stream_integer(Input &in, u32 left, int base, u64 &value)
{
    u32 from = in.consumed();
    bool negative = false;
    int c = in.peek();
    if (left != 0 && (c == '-' || c == '+')) {
        negative = c == '-';
        in.take();
        left--;
        c = in.peek();
    }
    // A '0' is the prefix's first byte, the octal marker or a digit 0: taken
    // alike, with the value still 0.
    if (left != 0 && c == '0' && (base == 0 || base == 16)) {
        in.take();
        left--;
        if (left != 0 && (in.peek() | 0x20) == 'x') {
            in.take();
            left--;
            base = 16;
        } else if (base == 0) {
            base = 8;
        }
    }
    if (base == 0)
        base = 10;
    u64 v = 0;
    u32 decimal = base < 10 ? base : 10;
    for (u32 d; left != 0 && (d = digit_value(static_cast<u32>(in.peek()), decimal, base)) != not_a_digit; left--) {
        v = v * static_cast<u32>(base) + d;
        in.take();
    }
    value = negative ? 0 - v : v;
    return in.consumed() != from;
}

// An integer: white space, then sign, prefix and digits together bounded by
// the width. A lone sign or prefix is 0.
[[gnu::noinline]] Step scan_integer(Input &in, const Directive &d, u32 base, va_list &ap)
{
    skip_space(in);
    if (in.peek() == -1)
        return Step::input_ended;
    u64 v;
    if (in.stream == nullptr) {
        // A destination of 32 bits or less with no width needs only the
        // low half, which the faster 32-bit core gives.
        char *end;
        const char *text = reinterpret_cast<const char *>(in.p);
        v = d.rank < 2 && d.width == unbounded ? strtou32(text, &end, static_cast<int>(base))
                                              : strtoumax_n(text, &end, static_cast<int>(base), d.width);
        if (reinterpret_cast<const u8 *>(end) == in.p)
            return Step::mismatch;
        in.p = reinterpret_cast<const u8 *>(end);
    } else if (!stream_integer(in, d.width, static_cast<int>(base), v)) {
        return Step::mismatch;
    }
    if (!d.suppress)
        store(va_arg(ap, void *), d.rank, v);
    return Step::counted;
}

// %c: exactly the width's bytes (one without a width), no terminator.
Step scan_chars(Input &in, const Directive &d, va_list &ap)
{
    u8 *dst = d.suppress ? nullptr : va_arg(ap, u8 *);
    for (u32 n = d.width_given ? d.width : 1; n != 0; n--, in.take()) {
        int c = in.peek();
        if (c == -1)
            return Step::input_ended;
        if (dst != nullptr)
            *dst++ = static_cast<u8>(c);
    }
    return Step::counted;
}

// The bytes of a string or set field: while the width lasts and `member`
// accepts them, then a terminator. Returns whether any byte was taken.
template <typename Member> [[gnu::always_inline]] inline bool take_field(Input &in, const Directive &d, u8 *dst, Member member)
{
    u32 from = in.consumed();
    for (u32 n = d.width; n != 0; n--, in.take()) {
        int c = in.peek();
        if (c == -1 || !member(static_cast<u32>(c)))
            break;
        if (dst != nullptr)
            *dst++ = static_cast<u8>(c);
    }
    if (in.consumed() == from)
        return false;
    if (dst != nullptr)
        *dst = 0;
    return true;
}

// %s: white space, then the bytes up to the next white space.
Step scan_string(Input &in, const Directive &d, va_list &ap)
{
    u8 *dst = d.suppress ? nullptr : va_arg(ap, u8 *);
    skip_space(in);
    return take_field(in, d, dst, [](u32 c) { return !is_space(c); }) ? Step::counted : Step::input_ended;
}

// A set of bytes as 256 bits, eight 32-bit words.
struct ByteSet {
    u32 word[8];
    bool negated;
    void add(u32 c) { word[c >> 5] |= 1u << (c & 31); }
    bool has(u32 c) const { return ((word[c >> 5] >> (c & 31)) & 1) != negated; }
};

// The members of a "[" set from the format, up to its closing ']'; returns
// the format past it, or null when the format ends first. A '^' first
// negates; ']' (after '^' too) and '-' first are members; "a-z" is a range
// and a '-' just before the ']' a member.
const u8 *parse_set(const u8 *f, ByteSet &set)
{
    set = {};
    if (*f == '^') {
        set.negated = true;
        f++;
    }
    if (*f == 0)
        return nullptr;
    set.add(*f++);
    for (u32 c; (c = *f++) != ']';) {
        if (c == 0)
            return nullptr;
        if (c == '-' && *f != ']' && *f != 0) {
            for (u32 b = f[-2], e = *f++; b <= e; b++)
                set.add(b);
        } else {
            set.add(c);
        }
    }
    return f;
}

// %[: the bytes in the set (or not in a negated one).
Step scan_set(Input &in, const Directive &d, const u8 *&f, va_list &ap)
{
    ByteSet set;
    u8 *dst = d.suppress ? nullptr : va_arg(ap, u8 *);
    f = parse_set(f, set);
    if (f == nullptr)
        return Step::format_ended;
    if (take_field(in, d, dst, [&set](u32 c) { return set.has(c); }))
        return Step::counted;
    return in.peek() == -1 ? Step::input_ended : Step::mismatch;
}

// One directive, from its conversion byte on.
[[gnu::always_inline]] inline Step convert(Input &in, Directive &d, const u8 *&f, va_list &ap)
{
    u32 base;
    switch (d.conversion) {
    case 'd': case 'u': base = 10; break;
    case 'i': base = 0; break;
    case 'o': base = 8; break;
    case 'x': case 'X': base = 16; break;
    case 'p': case 'P':
        // A pointer is 32 bits whatever the modifiers.
        d.rank = 0;
        base = 0;
        break;
    case 'n':
        if (!d.suppress)
            store(va_arg(ap, void *), d.rank, static_cast<u64>(static_cast<i64>(static_cast<int>(in.consumed()))));
        return Step::next;
    case 'c': return scan_chars(in, d, ap);
    case 's': return scan_string(in, d, ap);
    case '[': return scan_set(in, d, f, ap);
    case '%':
        if (in.peek() != '%')
            return Step::mismatch;
        in.take();
        return Step::next;
    case 0:
        return Step::format_ended;
    default:
        return Step::mismatch;
    }
    return scan_integer(in, d, base, ap);
}
}
}

namespace rt {
namespace {
// The most common directives on a string: a bare d, u, x or i into an int,
// read by the 32-bit core in place. not_plain for anything else.
[[gnu::always_inline]] inline Step scan_plain(Input &in, u32 c, va_list &ap)
{
    int base;
    switch (c) {
    case 'd': case 'u': base = 10; break;
    case 'x': base = 16; break;
    case 'i': base = 0; break;
    default: return Step::not_plain;
    }
    if (in.stream != nullptr)
        return Step::not_plain;
    const u8 *p = in.p;
    while (is_space(*p))
        p++;
    if (*p == 0) {
        in.p = p;
        return Step::input_ended;
    }
    char *end;
    u32 v = strtou32(reinterpret_cast<const char *>(p), &end, base);
    if (reinterpret_cast<const u8 *>(end) == p) {
        in.p = p;
        return Step::mismatch;
    }
    in.p = reinterpret_cast<const u8 *>(end);
    *va_arg(ap, u32 *) = v;
    return Step::counted;
}
}
}

int rt::scan(ScanInput &in, const char *format, va_list ap)
{
    using namespace rt;
    const u8 *f = reinterpret_cast<const u8 *>(format);
    int count = 0;
    Step step = Step::next;
    for (u32 c; (c = *f) != 0;) {
        f++;
        if (c == '%') {
            Directive d;
            step = scan_plain(in, *f, ap);
            if (step == Step::not_plain) {
                f = parse_directive(f, d);
                step = convert(in, d, f, ap);
            } else {
                f++;
            }
            if (step == Step::counted)
                count++;
            else if (step != Step::next)
                break;
        } else if (is_space(c)) {
            skip_space(in);
        } else if (in.peek() == static_cast<int>(c)) {    // the end of the input never matches
            in.take();
        } else {
            step = Step::mismatch;
            break;
        }
    }
    return step == Step::input_ended && count == 0 ? -1 : count;
}

extern "C" int vsscanf(const char *input, const char *format, va_list ap)
{
    rt::ScanInput in;
    in.p = in.start = reinterpret_cast<const rt::u8 *>(input);
    in.stream = nullptr;
    in.before = 0;
    return rt::scan(in, format, ap);
}
