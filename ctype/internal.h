// The class bits of char_class_table, for the library's own lookups.
#ifndef TERN_CTYPE_INTERNAL_H
#define TERN_CTYPE_INTERNAL_H
#include <ctype.h>
#include "internal/base.h"

namespace rt {
enum : u8 {
    class_upper = 0x01,
    class_lower = 0x02,
    class_digit = 0x04,
    class_xdigit = 0x08,
    class_space = 0x10,
    class_print = 0x20,
    class_punct = 0x40,
    class_cntrl = 0x80,
};

// The entry of byte c (0..255); entry 0 of the table belongs to EOF.
inline u8 char_class(u8 c) { return char_class_table[c + 1]; }
}

#endif
