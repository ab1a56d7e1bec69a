// random: one step of the additive generator; srandom seeds it.
#include <stdlib.h>
#include "random/internal.h"

// The sum wraps modulo 2^32; its top 31 bits are the result.
extern "C" long random(void)
{
    rt::RandomState &s = rt::random_current();
    rt::Word *t = s.table;
    if (s.degree == 0)
        return static_cast<long>(t[0] = (t[0] * 1103515245 + 12345) & 0x7fffffff);
    rt::u32 v = t[s.front] += t[s.rear];
    if (++s.front == s.degree)
        s.front = 0;
    if (++s.rear == s.degree)
        s.rear = 0;
    return static_cast<long>(v >> 1);
}

extern "C" void srandom(unsigned int seed)
{
    rt::random_current();
    rt::random_seed(seed);
}
