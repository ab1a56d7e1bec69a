// strverscmp: strcmp in which runs of digits compare as version numbers.
#include <string.h>
#include "string/internal.h"

namespace rt {
namespace {
bool digit(u8 c) { return static_cast<u8>(c - '0') < 10; }
int digits(const u8 *s)
{
    int n = 0;
    while (digit(s[n]))
        n++;
    return n;
}
}
}

// What decides is the run of digits the first difference falls in, and how
// it began (the digits before the difference are common to both strings).
// A run that begins with a nonzero digit is an integer: the longer one is
// greater, one as long compares by its first differing digit. One that
// begins with a zero is a fraction: bytes compare as text, except while
// the run has held zeros alone, where a run that ends is greater than one
// that goes on ("0" after "00" and "09"; "00" after "000").
extern "C" int strverscmp(const char *a, const char *b)
{
    using rt::u8;
    auto *p = reinterpret_cast<const u8 *>(a);
    auto *q = reinterpret_cast<const u8 *>(b);
    int i = 0;
    while (p[i] == q[i] && p[i] != 0)
        i++;
    int diff = p[i] - q[i];
    int start = i;
    while (start > 0 && rt::digit(p[start - 1]))
        start--;
    bool both = rt::digit(p[i]) && rt::digit(q[i]);
    if (start < i ? p[start] != '0' : both && p[i] != '0' && q[i] != '0') {
        int longer = rt::digits(p + i) - rt::digits(q + i);
        return longer != 0 ? longer : diff;
    }
    int zeros = start;
    while (p[zeros] == '0')
        zeros++;
    if (start < i && zeros >= i && !both)
        return rt::digit(p[i]) ? -1 : rt::digit(q[i]) ? 1 : diff;
    return diff;
}
