/* strlen: the length of an aligned 1000-byte string. */
#include <string.h>
#include "bench.h"

static char text[1024] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < 1000; i++)
        text[i] = (char)('a' + i % 26);
    for (i = 0; i < n; i++)
        bench_sink = strlen(text);
    if (bench_checking(argc))
        return bench_sink != 1000;
    return 0;
}
