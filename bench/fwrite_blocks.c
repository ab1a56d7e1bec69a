/* fwrite_blocks: writes 64 KiB to a file in 4 KiB blocks with fwrite, from
   fopen to fclose. */
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
    static char block[4096];
    unsigned long i, n = bench_count(argc, argv);
    int j;
    for (i = 0; i < sizeof block; i++)
        block[i] = (char)('a' + i % 26);
    for (i = 0; i < n; i++) {
        FILE *f = fopen("fwrite.txt", "w");
        if (f == 0)
            return 1;
        for (j = 0; j < 16; j++)
            bench_sink = fwrite(block, 1, sizeof block, f);
        if (fclose(f) != 0)
            return 1;
    }
    return 0;
}
