// The class bits of the character-class table (named once, in ctype.h), for
// the library's own lookups.
#ifndef TERN_CTYPE_INTERNAL_H
#define TERN_CTYPE_INTERNAL_H
#include <ctype.h>
#include "internal/base.h"

namespace rt {
enum : u8 {
    class_upper = _CT_UPPER,
    class_lower = _CT_LOWER,
    class_digit = _CT_DIGIT,
    class_xdigit = _CT_XDIGIT,
    class_space = _CT_SPACE,
    class_print = _CT_PRINT,
    class_punct = _CT_PUNCT,
    class_cntrl = _CT_CNTRL,
};

// The entry of byte c (0..255); entry 0 of the table belongs to EOF.
inline u8 char_class(u8 c) { return __char_class_table[c + 1]; }

// The twelve classes of bracket expressions ("[:alpha:]"), by number: the
// number of the class named by the n bytes at name (-1 for none), and
// whether byte c is in class number cls.
int class_number(const char *name, u32 n);
bool in_class(u32 cls, u8 c);
}

#endif
