/* bench.h: what every benchmark client shares: the iteration count, a sink
   the optimiser must respect, a number generator, a check mode. */
#ifndef BENCH_H
#define BENCH_H
#include <unistd.h>

/* Every result is stored here, so that no measured call can be dropped. */
static volatile unsigned long bench_sink;

/* argv[1]: the iteration count. The harness always passes eight digits
   ("00000000", "00001000") so that reading it costs the same for every
   count and the difference of two runs is the loop alone. */
static inline unsigned long bench_count(int argc, char **argv)
{
    const char *p;
    unsigned long n = 0;
    if (argc < 2)
        return 0;
    for (p = argv[1]; *p >= '0' && *p <= '9'; p++)
        n = n * 10 + (unsigned long)(*p - '0');
    return n;
}

/* A second argument asks the client to check its results after the loop
   (and to print what it counted); the traced runs do not pass one. */
static inline int bench_checking(int argc) { return argc > 2; }

/* xorshift32: the same sequence for every library, cheap in the loop. */
static inline unsigned long bench_next(unsigned long x)
{
    x &= 0xffffffffu;
    x ^= (x << 13) & 0xffffffffu;
    x ^= x >> 17;
    x ^= (x << 5) & 0xffffffffu;
    return x;
}

/* Two equal strings of n letters in separate buffers (zero beyond). */
static inline void bench_twin_strings(char *a, char *b, unsigned long n)
{
    unsigned long i;
    for (i = 0; i < n; i++)
        a[i] = b[i] = (char)('a' + i % 26);
}

/* Byte comparisons of our own, for the checks: the library under test must
   not judge its own results. */
static inline int bench_same(const char *a, const char *b)
{
    while (*a != 0 && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

/* Writes "NAME VALUE\n" to standard output with a write of our own. */
static inline void bench_report(const char *name, unsigned long v)
{
    char line[64];
    unsigned int n = 0, i;
    char digits[12];
    unsigned int d = 0;
    while (*name != 0 && n < 40)
        line[n++] = *name++;
    line[n++] = ' ';
    do {
        digits[d++] = (char)('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (i = d; i > 0; i--)
        line[n++] = digits[i - 1];
    line[n++] = '\n';
    if (write(1, line, n) != (long)n)
        _exit(1);
}

#endif
