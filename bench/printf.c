/* printf: the same formatting as snprintf, written to standard output (the
   harness sends it to /dev/null). */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)printf("%d %s %x\n", 12345, "hello", 0xbeefu);
    if (bench_checking(argc))
        return bench_sink != 17;
    return 0;
}
