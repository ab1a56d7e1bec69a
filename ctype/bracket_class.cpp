// The twelve character classes that bracket expressions name ("[:alpha:]"),
// shared by regular expressions and fnmatch.
#include <string.h>
#include "ctype/internal.h"

namespace rt {
namespace {
// Seven bytes apart, in the order of class_masks; graph and blank, which
// are not a union of class bits, come last and are tested apart.
constexpr char class_names[][7] = {
    "alpha", "upper", "lower", "digit", "xdigit", "alnum", "space", "punct", "print", "cntrl", "graph", "blank",
};
constexpr u8 class_masks[] = {
    class_upper | class_lower, class_upper, class_lower, class_digit, class_xdigit,
    class_upper | class_lower | class_digit, class_space, class_punct, class_print, class_cntrl,
};
}

int class_number(const char *name, u32 n)
{
    for (u32 i = 0; i < sizeof class_names / sizeof class_names[0]; i++)
        if (n < 7 && class_names[i][n] == 0 && memcmp(class_names[i], name, n) == 0)
            return static_cast<int>(i);
    return -1;
}

bool in_class(u32 cls, u8 c)
{
    u8 bits = char_class(c);
    if (cls == 11)
        return c == ' ' || c == '\t';
    if (cls == 10)
        return (bits & (class_print | class_space)) == class_print;
    return bits & class_masks[cls];
}
}
