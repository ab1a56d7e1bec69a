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
/* The table under its reserved name; tern.h names it char_class_table. */
extern const unsigned char __char_class_table[257];

__TERN_INLINE int isupper(int __c) { return __char_class_table[__c + 1] & _CT_UPPER; }
__TERN_INLINE int islower(int __c) { return __char_class_table[__c + 1] & _CT_LOWER; }
__TERN_INLINE int isalpha(int __c) { return __char_class_table[__c + 1] & (_CT_UPPER | _CT_LOWER); }
__TERN_INLINE int isdigit(int __c) { return __char_class_table[__c + 1] & _CT_DIGIT; }
__TERN_INLINE int isalnum(int __c) { return __char_class_table[__c + 1] & (_CT_UPPER | _CT_LOWER | _CT_DIGIT); }
__TERN_INLINE int isxdigit(int __c) { return __char_class_table[__c + 1] & _CT_XDIGIT; }
__TERN_INLINE int isspace(int __c) { return __char_class_table[__c + 1] & _CT_SPACE; }
__TERN_INLINE int isprint(int __c) { return __char_class_table[__c + 1] & _CT_PRINT; }
__TERN_INLINE int isgraph(int __c) { return (__char_class_table[__c + 1] & (_CT_PRINT | _CT_SPACE)) == _CT_PRINT; }
__TERN_INLINE int ispunct(int __c) { return __char_class_table[__c + 1] & _CT_PUNCT; }
__TERN_INLINE int iscntrl(int __c) { return __char_class_table[__c + 1] & _CT_CNTRL; }
__TERN_INLINE int isblank(int __c) { return __c == ' ' || __c == '\t'; }
__TERN_INLINE int isascii(int __c) { return (__c & ~0x7f) == 0; }
__TERN_INLINE int toascii(int __c) { return __c & 0x7f; }

/* Only between case partners: every upper-case letter has its partner at
   c + 0x20, but the lower-case 0xdf and 0xff have none at c - 0x20. */
__TERN_INLINE int tolower(int __c) { return __char_class_table[__c + 1] & _CT_UPPER ? __c + 0x20 : __c; }
__TERN_INLINE int toupper(int __c)
{
    return (__char_class_table[__c + 1] & _CT_LOWER) && (__char_class_table[__c - 0x1f] & _CT_UPPER) ? __c - 0x20 : __c;
}
__TERN_END
#endif
