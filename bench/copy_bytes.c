/* copy_bytes: copies a 64 KiB file to another a byte at a time with fgetc
   and fputc, from the two fopens to the two fcloses. */
#include <stdio.h>
#include "bench.h"
#include "lines.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv), copied = 0;
    int c;
    if (lines_write("copy-in.txt") != 0)
        return 1;
    for (i = 0; i < n; i++) {
        FILE *in = lines_open("copy-in.txt"), *out = fopen("copy-out.txt", "w");
        if (in == 0 || out == 0)
            return 1;
        while ((c = fgetc(in)) != EOF) {
            fputc(c, out);
            copied++;
        }
        fclose(in);
        if (fclose(out) != 0)
            return 1;
    }
    return lines_done(argc, "bytes", copied, n * sizeof lines_text);
}
