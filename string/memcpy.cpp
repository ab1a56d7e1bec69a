// memcpy: whole words for the bulk, then the last n mod 4 bytes, with no
// alignment step. The string instructions do each word in one step.
#include <string.h>
#include "string/internal.h"

extern "C" void *memcpy(void *__restrict dst, const void *__restrict src, size_t n)
{
    void *d = dst;
    size_t words = n / 4;
    asm volatile("rep movsl\n\t"
                 "movl %3, %%ecx\n\t"
                 "rep movsb"
                 : "+D"(d), "+S"(src), "+c"(words)
                 : "r"(n & 3)
                 : "memory");
    return dst;
}
