/* fgets: reads 100-byte lines (99 characters and the newline) from a pipe
   on standard input. All the lines are written into the pipe with one write
   before the loop, in every run, so the difference of two runs is the
   reading alone. At most 600 lines fit in a pipe. */
#include <stdio.h>
#include <unistd.h>
#include "bench.h"

#define LINES 600

static char text[LINES * 100];

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    char line[128];
    int fd[2];
    if (n > LINES || pipe(fd) != 0 || dup2(fd[0], 0) != 0)
        return 1;
    for (i = 0; i < sizeof text; i++)
        text[i] = i % 100 == 99 ? '\n' : (char)('a' + i % 100 % 26);
    if (write(fd[1], text, n * 100) != (long)(n * 100))
        return 1;
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)fgets(line, sizeof line, stdin);
    if (bench_checking(argc) && n > 0) {
        /* The last line, whole and terminated; every line is the same. */
        if (bench_sink != (unsigned long)line || line[100] != 0)
            return 1;
        for (i = 0; i < 100; i++)
            if (line[i] != text[i])
                return 1;
    }
    return 0;
}
