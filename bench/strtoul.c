/* strtoul: converts a 10-digit decimal number. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < n; i++)
        bench_sink = strtoul("3141592653", 0, 10);
    /* The value lies above 2^31 but below 2^32, so this passes only if the result keeps its top
       bit. */
    if (bench_checking(argc))
        return bench_sink != 3141592653u;
    return 0;
}
