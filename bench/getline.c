/* getline: counts the lines of a 64 KiB file with getline, from fopen to
   fclose. */
#include <stdio.h>
#include <stdlib.h>
#include "bench.h"
#include "lines.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv), lines = 0;
    char *line = 0;
    size_t size = 0;
    if (lines_write("getline.txt") != 0)
        return 1;
    for (i = 0; i < n; i++) {
        FILE *f = lines_open("getline.txt");
        if (f == 0)
            return 1;
        while (getline(&line, &size, f) > 0)
            lines++;
        fclose(f);
    }
    return lines_done(argc, "lines", lines, n * LINE_COUNT);
}
