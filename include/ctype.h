/* ctype.h: character classes and case mapping, Latin-1. */
#ifndef _CTYPE_H
#define _CTYPE_H
#include <bits/cdecl.h>

__TERN_BEGIN
/* Entry 0 is EOF, entry c + 1 the byte c. Each operation below takes EOF or
   a byte value 0..255 (a plain char must be converted to unsigned char
   first). The class bits: */
#define _CT_UPPER 0x01
#define _CT_LOWER 0x02
#define _CT_DIGIT 0x04
#define _CT_XDIGIT 0x08
#define _CT_SPACE 0x10
#define _CT_PRINT 0x20
#define _CT_PUNCT 0x40
#define _CT_CNTRL 0x80
extern const unsigned char char_class_table[257];

static __inline int isupper(int c) { return char_class_table[c + 1] & _CT_UPPER; }
static __inline int islower(int c) { return char_class_table[c + 1] & _CT_LOWER; }
static __inline int isalpha(int c) { return char_class_table[c + 1] & (_CT_UPPER | _CT_LOWER); }
static __inline int isdigit(int c) { return char_class_table[c + 1] & _CT_DIGIT; }
static __inline int isalnum(int c) { return char_class_table[c + 1] & (_CT_UPPER | _CT_LOWER | _CT_DIGIT); }
static __inline int isxdigit(int c) { return char_class_table[c + 1] & _CT_XDIGIT; }
static __inline int isspace(int c) { return char_class_table[c + 1] & _CT_SPACE; }
static __inline int isprint(int c) { return char_class_table[c + 1] & _CT_PRINT; }
static __inline int isgraph(int c) { return (char_class_table[c + 1] & (_CT_PRINT | _CT_SPACE)) == _CT_PRINT; }
static __inline int ispunct(int c) { return char_class_table[c + 1] & _CT_PUNCT; }
static __inline int iscntrl(int c) { return char_class_table[c + 1] & _CT_CNTRL; }
static __inline int isblank(int c) { return c == ' ' || c == '\t'; }
static __inline int isascii(int c) { return (c & ~0x7f) == 0; }
static __inline int toascii(int c) { return c & 0x7f; }

/* Only between case partners: every upper-case letter has its partner at
   c + 0x20, but the lower-case 0xdf and 0xff have none at c - 0x20. */
static __inline int tolower(int c) { return char_class_table[c + 1] & _CT_UPPER ? c + 0x20 : c; }
static __inline int toupper(int c)
{
    return (char_class_table[c + 1] & _CT_LOWER) && (char_class_table[c - 0x1f] & _CT_UPPER) ? c - 0x20 : c;
}
__TERN_END
#endif
