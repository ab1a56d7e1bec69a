/* regexec: a 10-character extended expression, "[0-9]+ ms$", against a
   1000-byte line of words with a few numbers, matched at its end. The
   expression is compiled once, before the loop. */
#include <regex.h>
#include <string.h>
#include "bench.h"

#define LENGTH 1000

static char line[LENGTH + 1];

/* Words of 2 to 9 lower-case letters, every seventh a number, then "42 ms". */
static void fill(void)
{
    unsigned long x = 2463534242u;
    size_t n = 0, word = 0;
    while (n < LENGTH - 6) {
        size_t size = 2 + (x = bench_next(x)) % 8, i;
        for (i = 0; i < size && n < LENGTH - 6; i++)
            line[n++] = word % 7 == 6 ? (char)('0' + (x >> (3 * i)) % 10) : (char)('a' + (x >> (2 * i)) % 26);
        if (n < LENGTH - 6)
            line[n++] = ' ';
        word++;
    }
    while (n < LENGTH - 6)
        line[n++] = ' ';
    memcpy(line + n, " 42 ms", 6);
}

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    regex_t re;
    regmatch_t m[1];
    fill();
    if (regcomp(&re, "[0-9]+ ms$", REG_EXTENDED) != 0)
        return 1;
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)regexec(&re, line, 1, m, 0);
    if (bench_checking(argc))
        return n > 0 && (bench_sink != 0 || m[0].rm_so != LENGTH - 5 || m[0].rm_eo != LENGTH);
    return 0;
}
