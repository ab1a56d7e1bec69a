// strncmp: strcmp over at most n bytes.
#include <string.h>
#include "string/internal.h"

extern "C" int strncmp(const char *a, const char *b, size_t n)
{
    return rt::compare_strings<true>(reinterpret_cast<const rt::u8 *>(a), reinterpret_cast<const rt::u8 *>(b), n);
}
