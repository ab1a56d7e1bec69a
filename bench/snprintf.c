/* snprintf: formats a number, a string and a hexadecimal number into a
   buffer. */
#include <stdio.h>
#include "bench.h"

static char buf[64] __attribute__((aligned(16)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)snprintf(buf, sizeof buf, "%d %s %x\n", 12345, "hello", 0xbeefu);
    if (bench_checking(argc))
        return !(bench_sink == 17 && bench_same(buf, "12345 hello beef\n"));
    return 0;
}
