/* fgetc_lines: counts the lines of a 64 KiB file a byte at a time with
   fgetc, from fopen to fclose. */
#include <stdio.h>
#include "bench.h"
#include "lines.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv), lines = 0;
    int c;
    if (lines_write("fgetc.txt") != 0)
        return 1;
    for (i = 0; i < n; i++) {
        FILE *f = lines_open("fgetc.txt");
        if (f == 0)
            return 1;
        while ((c = fgetc(f)) != EOF)
            lines += c == '\n';
        fclose(f);
    }
    return lines_done(argc, "lines", lines, n * LINE_COUNT);
}
