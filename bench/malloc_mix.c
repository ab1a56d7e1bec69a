/* malloc_mix: a steady mixture of free + malloc and realloc over 1000 live
   blocks, mostly small with an occasional larger one, drawn from a fixed
   sequence. The blocks are made before the loop; one operation replaces or
   resizes one block. */
#include <stdlib.h>
#include "bench.h"

#define LIVE 1000

static void *block[LIVE];

/* 1..256 bytes, and 1..4096 bytes one time in eight. */
static inline unsigned long size_of(unsigned long x)
{
    return (x & 0x7000) != 0 ? 1 + ((x >> 16) & 255) : 1 + ((x >> 16) & 4095);
}

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    unsigned long x = 2463534242u;
    int failed = 0;
    for (i = 0; i < LIVE; i++) {
        x = bench_next(x);
        block[i] = malloc(size_of(x));
    }
    for (i = 0; i < n; i++) {
        unsigned long slot;
        x = bench_next(x);
        slot = (x >> 4) % LIVE;
        if ((x & 1) != 0) {
            free(block[slot]);
            block[slot] = malloc(size_of(x));
        } else {
            block[slot] = realloc(block[slot], size_of(x));
        }
        bench_sink = (unsigned long)block[slot];
    }
    if (bench_checking(argc)) {
        for (i = 0; i < LIVE; i++)
            failed |= block[i] == 0;
        return failed;
    }
    return 0;
}
