/* printf_lines: printf("%d\n") 2000 times to standard output, made a file
   of the client's own before the loop; the last of the output is written
   at the exit. */
#include <fcntl.h>
#include <stdio.h>
#include "bench.h"

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    int j, fd = open("printf.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 1) != 1 || close(fd) != 0)
        return 1;
    for (i = 0; i < n; i++)
        for (j = 0; j < 2000; j++)
            bench_sink = (unsigned long)printf("%d\n", j);
    return 0;
}
