/* regex_slow.h: the body of the clients of patterns that a backtracking
   matcher takes exponential time over: regexec of PATTERN (extended)
   against LENGTH a's, which it does not match. An automaton takes time
   linear in LENGTH; the rows of two lengths show it. */
#include <regex.h>
#include <string.h>
#include "bench.h"

static char text[LENGTH + 1];

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    regex_t re;
    memset(text, 'a', LENGTH);
    if (regcomp(&re, PATTERN, REG_EXTENDED) != 0)
        return 1;
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)regexec(&re, text, 0, 0, 0);
    if (bench_checking(argc))
        return n > 0 && bench_sink != REG_NOMATCH;
    return 0;
}
