/* strncmp: compares two equal 100-byte strings in separate aligned buffers,
   with a bound beyond their end: the terminator stops the comparison. */
#include <string.h>
#include "bench.h"

static char a[128] __attribute__((aligned(64)));
static char b[128] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    bench_twin_strings(a, b, 100);
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)strncmp(a, b, 1000);
    if (bench_checking(argc))
        return bench_sink != 0;
    return 0;
}
