/* sum: reads lines from standard input and adds up the numbers on them
   (decimal, 0x hexadecimal or 0 octal, several a line); says what it read. */
#include <stdio.h>

int main(void)
{
    char line[256];
    long long total = 0;
    int numbers = 0, lines = 0, value, used;
    while (fgets(line, sizeof line, stdin)) {
        const char *p = line;
        lines++;
        while (sscanf(p, "%i%n", &value, &used) == 1) {
            total += value;
            numbers++;
            p += used;
        }
    }
    printf("%d numbers on %d lines, total %lld\n", numbers, lines, total);
    return 0;
}
