/* memmem_worst: the hardest case for a simple scan, the needle "aa...ab"
   (64 bytes) in 4096 bytes of 'a': every position matches all but the last
   byte. The needle is absent. */
#define _GNU_SOURCE
#include <string.h>
#include "bench.h"

static unsigned char text[4096];
static unsigned char needle[64];

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    for (i = 0; i < sizeof text; i++)
        text[i] = 'a';
    for (i = 0; i < sizeof needle; i++)
        needle[i] = 'a';
    needle[sizeof needle - 1] = 'b';
    bench_sink = 1;
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)memmem(text, sizeof text, needle, sizeof needle);
    if (bench_checking(argc))
        return bench_sink != 0;
    return 0;
}
