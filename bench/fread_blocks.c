/* fread_blocks: reads a 64 KiB file in 4 KiB blocks with fread, from fopen
   to fclose. */
#include <stdio.h>
#include "bench.h"
#include "lines.h"

int main(int argc, char **argv)
{
    static char block[4096];
    unsigned long i, n = bench_count(argc, argv), total = 0;
    size_t got;
    if (lines_write("fread.txt") != 0)
        return 1;
    for (i = 0; i < n; i++) {
        FILE *f = lines_open("fread.txt");
        if (f == 0)
            return 1;
        while ((got = fread(block, 1, sizeof block, f)) > 0)
            total += got;
        fclose(f);
    }
    return lines_done(argc, "bytes", total, n * sizeof lines_text);
}
