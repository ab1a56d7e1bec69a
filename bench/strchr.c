/* strchr: finds the last byte of a 1000-byte string in an aligned buffer. */
#include <string.h>
#include "bench.h"

static char s[1024] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < 999; i++)
        s[i] = (char)('a' + i % 26);
    s[999] = '!';
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)strchr(s, '!');
    if (bench_checking(argc))
        return bench_sink != (unsigned long)(s + 999);
    return 0;
}
