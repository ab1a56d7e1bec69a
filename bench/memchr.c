/* memchr: finds the last of 4096 bytes in an aligned buffer. */
#include <string.h>
#include "bench.h"

static unsigned char s[4096] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < sizeof s - 1; i++)
        s[i] = (unsigned char)('a' + i % 26);
    s[sizeof s - 1] = '!';
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)memchr(s, '!', sizeof s);
    if (bench_checking(argc))
        return bench_sink != (unsigned long)(s + sizeof s - 1);
    return 0;
}
