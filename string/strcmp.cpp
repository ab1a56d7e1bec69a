// strcmp: the difference of the first differing bytes, as unsigned values.
#include <string.h>
#include "string/internal.h"

extern "C" int strcmp(const char *a, const char *b)
{
    return rt::compare_strings<false>(reinterpret_cast<const rt::u8 *>(a), reinterpret_cast<const rt::u8 *>(b), 0);
}
