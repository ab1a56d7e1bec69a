// The classification and case operations as the image's functions, for a
// call ctype.h's bodies do not inline: the same bodies, one lookup each.
#include <ctype.h>

namespace rt {
namespace {
// The table's entry 0 belongs to EOF, so c + 1 maps EOF (-1) to entry 0 and bytes 0..255 to
// entries 1..256; c must lie in -1..255.
inline int classes(int c) { return __char_class_table[c + 1]; }
}
}

extern "C" int isupper(int c) { return rt::classes(c) & _CT_UPPER; }
extern "C" int islower(int c) { return rt::classes(c) & _CT_LOWER; }
extern "C" int isalpha(int c) { return rt::classes(c) & (_CT_UPPER | _CT_LOWER); }
extern "C" int isdigit(int c) { return rt::classes(c) & _CT_DIGIT; }
extern "C" int isalnum(int c) { return rt::classes(c) & (_CT_UPPER | _CT_LOWER | _CT_DIGIT); }
extern "C" int isxdigit(int c) { return rt::classes(c) & _CT_XDIGIT; }
extern "C" int isspace(int c) { return rt::classes(c) & _CT_SPACE; }
extern "C" int isprint(int c) { return rt::classes(c) & _CT_PRINT; }
// Printable without the space bit: a byte carrying both bits is not graphic.
extern "C" int isgraph(int c) { return (rt::classes(c) & (_CT_PRINT | _CT_SPACE)) == _CT_PRINT; }
extern "C" int ispunct(int c) { return rt::classes(c) & _CT_PUNCT; }
extern "C" int iscntrl(int c) { return rt::classes(c) & _CT_CNTRL; }
// Only space and tab count, so no table lookup is needed.
extern "C" int isblank(int c) { return c == ' ' || c == '\t'; }
extern "C" int isascii(int c) { return (c & ~0x7f) == 0; }
extern "C" int toascii(int c) { return c & 0x7f; }
// An upper-case byte gains 0x20: 'A' (0x41) becomes 'a' (0x61).
extern "C" int tolower(int c) { return rt::classes(c) & _CT_UPPER ? c + 0x20 : c; }
extern "C" int toupper(int c)
{
    // A lower-case byte is shifted only when the byte 0x20 below it is upper case; otherwise it
    // comes back unchanged.
    return (rt::classes(c) & _CT_LOWER) && (rt::classes(c - 0x20) & _CT_UPPER) ? c - 0x20 : c;
}
