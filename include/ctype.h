/* ctype.h: character classes and case mapping, Latin-1. */
#ifndef _CTYPE_H
#define _CTYPE_H
#include <bits/cdecl.h>

__TERN_BEGIN
/* Entry 0 is EOF, entry c + 1 the byte c. Its bits: 0x01 upper case,
   0x02 lower case, 0x04 digit, 0x08 hexadecimal digit, 0x10 white space,
   0x20 printable, 0x40 punctuation, 0x80 control. Each operation below takes
   EOF or a byte value 0..255 (a plain char must be converted to unsigned
   char first). */
extern const unsigned char char_class_table[257];

static __inline int isupper(int c) { return char_class_table[c + 1] & 0x01; }
static __inline int islower(int c) { return char_class_table[c + 1] & 0x02; }
static __inline int isalpha(int c) { return char_class_table[c + 1] & 0x03; }
static __inline int isdigit(int c) { return char_class_table[c + 1] & 0x04; }
static __inline int isalnum(int c) { return char_class_table[c + 1] & 0x07; }
static __inline int isxdigit(int c) { return char_class_table[c + 1] & 0x08; }
static __inline int isspace(int c) { return char_class_table[c + 1] & 0x10; }
static __inline int isprint(int c) { return char_class_table[c + 1] & 0x20; }
static __inline int isgraph(int c) { return (char_class_table[c + 1] & 0x30) == 0x20; }
static __inline int ispunct(int c) { return char_class_table[c + 1] & 0x40; }
static __inline int iscntrl(int c) { return char_class_table[c + 1] & 0x80; }
static __inline int isblank(int c) { return c == ' ' || c == '\t'; }
static __inline int isascii(int c) { return (c & ~0x7f) == 0; }
static __inline int toascii(int c) { return c & 0x7f; }

/* Only between case partners: every upper-case letter has its partner at
   c + 0x20, but the lower-case 0xdf and 0xff have none at c - 0x20. */
static __inline int tolower(int c) { return char_class_table[c + 1] & 0x01 ? c + 0x20 : c; }
static __inline int toupper(int c)
{
    return (char_class_table[c + 1] & 0x02) && (char_class_table[c - 0x1f] & 0x01) ? c - 0x20 : c;
}
__TERN_END
#endif
