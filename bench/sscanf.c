/* sscanf: reads two decimal numbers. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    int a = 0, b = 0;
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)sscanf("12345 678", "%d %d", &a, &b);
    /* The check passes only when both conversions were counted and each value reached its own int. */
    if (bench_checking(argc))
        return !(bench_sink == 2 && a == 12345 && b == 678);
    return 0;
}
