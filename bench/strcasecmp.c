/* strcasecmp: compares two 100-byte strings that differ only in the case of
   their letters. */
#include <strings.h>
#include "bench.h"

static char a[128] __attribute__((aligned(64)));
static char b[128] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < 100; i++) {
        a[i] = (char)('a' + i % 26);
        b[i] = (char)(i % 3 == 0 ? 'A' + i % 26 : 'a' + i % 26);
    }
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)strcasecmp(a, b);
    if (bench_checking(argc))
        return bench_sink != 0;
    return 0;
}
