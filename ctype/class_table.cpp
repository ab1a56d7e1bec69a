// char_class_table: the class bits of EOF and of every byte, Latin-1.
#include <tern.h>
#include <ctype.h>
#include "ctype/internal.h"

namespace rt {
namespace {
constexpr u8 control = class_cntrl;
constexpr u8 space_control = class_cntrl | class_space;
constexpr u8 blank = class_space | class_print;
constexpr u8 punct = class_punct | class_print;
constexpr u8 digit = class_digit | class_xdigit | class_print;
constexpr u8 upper_hex = class_upper | class_xdigit | class_print;
constexpr u8 upper = class_upper | class_print;
constexpr u8 lower_hex = class_lower | class_xdigit | class_print;
constexpr u8 lower = class_lower | class_print;

// Every byte from first to last has the same entry; the ranges cover 0..255
// in order, with no gap.
struct ClassRange {
    u8 first, last, entry;
};
constexpr ClassRange class_ranges[] = {
    {0x00, 0x07, control},
    {0x08, 0x0d, space_control},   // backspace through carriage return
    {0x0e, 0x1f, control},
    {0x20, 0x20, blank},
    {0x21, 0x2f, punct},
    {0x30, 0x39, digit},
    {0x3a, 0x40, punct},
    {0x41, 0x46, upper_hex},
    {0x47, 0x5a, upper},
    {0x5b, 0x60, punct},
    {0x61, 0x66, lower_hex},
    {0x67, 0x7a, lower},
    {0x7b, 0x7e, punct},
    {0x7f, 0x9f, control},
    {0xa0, 0xa0, blank},           // no-break space
    {0xa1, 0xbf, punct},
    {0xc0, 0xd6, upper},
    {0xd7, 0xd7, punct},           // multiplication sign
    {0xd8, 0xde, upper},
    {0xdf, 0xf6, lower},           // 0xdf has no upper-case partner
    {0xf7, 0xf7, punct},           // division sign
    {0xf8, 0xff, lower},           // nor has 0xff
};

constexpr bool ranges_cover_every_byte()
{
    int next = 0;
    for (const ClassRange &r : class_ranges) {
        if (r.first != next || r.last < r.first)
            return false;
        next = r.last + 1;
    }
    return next == 256;
}
static_assert(ranges_cover_every_byte());

constexpr u8 classify(int c)
{
    for (const ClassRange &r : class_ranges)
        if (c >= r.first && c <= r.last)
            return r.entry;
    return 0;
}
}
}

#define C4(b) rt::classify(b), rt::classify(b + 1), rt::classify(b + 2), rt::classify(b + 3)
#define ROW(b) C4(b), C4(b + 4), C4(b + 8), C4(b + 12)
extern "C" constexpr unsigned char char_class_table[257] = {
    0,   // EOF belongs to no class
    ROW(0x00), ROW(0x10), ROW(0x20), ROW(0x30), ROW(0x40), ROW(0x50), ROW(0x60), ROW(0x70),
    ROW(0x80), ROW(0x90), ROW(0xa0), ROW(0xb0), ROW(0xc0), ROW(0xd0), ROW(0xe0), ROW(0xf0)};
#undef ROW
#undef C4
// The name ctype.h reads, reserved so that a program may have a
// char_class_table of its own.
extern "C" const unsigned char __char_class_table[257] __attribute__((alias("char_class_table")));

namespace rt {
namespace {
constexpr u8 entry(int c) { return char_class_table[c + 1]; }

constexpr int count(u8 bits)
{
    int n = 0;
    for (int c = 0; c < 256; c++)
        n += (entry(c) & bits) != 0;
    return n;
}

constexpr bool control_xor_printable()
{
    for (int c = 0; c < 256; c++)
        if (((entry(c) & class_cntrl) != 0) == ((entry(c) & class_print) != 0))
            return false;
    return true;
}

// A printable byte is exactly one of: white space, upper, lower, digit, punctuation.
constexpr bool one_printable_kind()
{
    constexpr u8 kinds[] = {class_space, class_upper, class_lower, class_digit, class_punct};
    for (int c = 0; c < 256; c++) {
        if ((entry(c) & class_print) == 0)
            continue;
        int n = 0;
        for (u8 k : kinds)
            n += (entry(c) & k) != 0;
        if (n != 1)
            return false;
    }
    return true;
}

constexpr bool is_hex_digit_char(int c)
{ return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

constexpr bool hex_bit_exact()
{
    for (int c = 0; c < 256; c++)
        if (((entry(c) & class_xdigit) != 0) != is_hex_digit_char(c))
            return false;
    return true;
}

constexpr bool space_bit_exact()
{
    for (int c = 0; c < 256; c++)
        if (((entry(c) & class_space) != 0) != ((c >= 0x08 && c <= 0x0d) || c == 0x20 || c == 0xa0))
            return false;
    return true;
}

// Case partners lie 0x20 apart; 0xdf and 0xff are lower case with none.
constexpr bool partners()
{
    for (int c = 0; c < 256; c++) {
        if ((entry(c) & class_upper) != 0 && (c + 0x20 > 0xff || (entry(c + 0x20) & class_lower) == 0))
            return false;
        bool unpaired = c == 0xdf || c == 0xff;
        if ((entry(c) & class_lower) != 0 && ((entry(c - 0x20) & class_upper) != 0) == unpaired)
            return false;
    }
    return true;
}
}

static_assert(char_class_table[0] == 0, "EOF is in no class");
static_assert(count(class_cntrl) == 65 && count(class_print) == 191);
static_assert(control_xor_printable());
static_assert(one_printable_kind());
static_assert(count(class_upper) == 56 && count(class_lower) == 58);
static_assert(count(class_digit) == 10 && count(class_punct) == 65);
static_assert(count(class_space) == 8 && space_bit_exact());
static_assert(count(class_xdigit) == 22 && hex_bit_exact());
static_assert(partners());
}
