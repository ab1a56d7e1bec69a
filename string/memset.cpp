// memset: whole words holding the byte four times, then the last n mod 4
// bytes.
#include <string.h>
#include "string/internal.h"

extern "C" void *memset(void *s, int c, size_t n)
{
    void *d = s;
    size_t words = n / 4;
    unsigned int pattern = (c & 0xff) * 0x01010101u;
    asm volatile("rep stosl\n\t"
                 "movl %3, %%ecx\n\t"
                 "rep stosb"
                 : "+D"(d), "+c"(words)
                 : "a"(pattern), "r"(n & 3)
                 : "memory");
    return s;
}
