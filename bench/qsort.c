/* qsort: sorts 1000 ints drawn from a fixed sequence, filled before the
   loop. The harness sorts once (K = 1): a second pass would sort sorted
   data. The comparator counts its calls. */
#include <stdlib.h>
#include "bench.h"

#define COUNT 1000

static int v[COUNT];
static unsigned long comparisons;

static int compare(const void *p, const void *q)
{
    int a = *(const int *)p, b = *(const int *)q;
    comparisons++;
    return (a > b) - (a < b);
}

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    unsigned long x = 88172645u;
    for (i = 0; i < COUNT; i++) {
        x = bench_next(x);
        v[i] = (int)(x >> 1) - 0x40000000;
    }
    for (i = 0; i < n; i++) {
        qsort(v, COUNT, sizeof v[0], compare);
        bench_sink = (unsigned long)v[0];
    }
    if (bench_checking(argc)) {
        for (i = 1; i < COUNT; i++)
            if (v[i - 1] > v[i])
                return 1;
        bench_report("comparisons", comparisons);
    }
    return 0;
}
