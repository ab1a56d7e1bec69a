/* malloc_free: allocates 100 bytes and frees them at once. */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < n; i++) {
        void *p = malloc(100);
        bench_sink = (unsigned long)p;
        free(p);
    }
    if (bench_checking(argc))
        return bench_sink == 0;
    return 0;
}
