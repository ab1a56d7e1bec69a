// strspn, strcspn, strpbrk: front ends over the span table.
#include <string.h>
#include "string/internal.h"

extern "C" size_t strspn(const char *s, const char *set) { return rt::str_span(s, set, 0); }

extern "C" size_t strcspn(const char *s, const char *set) { return rt::str_span(s, set, 1); }

extern "C" char *strpbrk(const char *s, const char *set)
{
    s += rt::str_span(s, set, 1);
    return *s != 0 ? const_cast<char *>(s) : nullptr;
}
