/* memmem: an ordinary search, an 8-byte needle in 4096 bytes of text (pseudo-
   random lower-case letters); the needle is the text's last 8 bytes. */
#define _GNU_SOURCE
#include <string.h>
#include "bench.h"

static unsigned char text[4096];

int main(int argc, char **argv)
{
    unsigned long i, j, n = bench_count(argc, argv);
    unsigned long x = 2463534242u;
    const unsigned char *needle = text + sizeof text - 8;
    for (i = 0; i < sizeof text; i++) {
        x = bench_next(x);
        text[i] = (unsigned char)('a' + x % 26);
    }
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)memmem(text, sizeof text, needle, 8);
    if (bench_checking(argc)) {
        /* The first occurrence, found by our own scan. */
        for (i = 0; i + 8 <= sizeof text; i++) {
            for (j = 0; j < 8 && text[i + j] == needle[j]; j++)
                ;
            if (j == 8)
                break;
        }
        return bench_sink != (unsigned long)(text + i);
    }
    return 0;
}
