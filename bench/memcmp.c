/* memcmp: compares two equal 100-byte areas in separate aligned buffers. */
#include <string.h>
#include "bench.h"

static unsigned char a[128] __attribute__((aligned(64)));
static unsigned char b[128] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < 100; i++)
        a[i] = b[i] = (unsigned char)(i * 7 + 1);
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)memcmp(a, b, 100);
    if (bench_checking(argc))
        return bench_sink != 0;
    return 0;
}
