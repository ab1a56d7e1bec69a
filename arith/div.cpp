// Quotients with remainders, truncated toward zero. div_t and ldiv_t are
// two pairs of 32-bit words, returned alike, so ldiv is div under a second
// name.
#include <stdlib.h>

extern "C" div_t div(int n, int d)
{
    div_t r;
    r.quot = n / d;
    r.rem = n % d;
    return r;
}

extern "C" ldiv_t ldiv(long, long) __attribute__((alias("div")));
