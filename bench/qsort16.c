/* qsort16: sorts 1000 16-byte records by their first word, drawn from a
   fixed sequence and filled before the loop (K = 1, as for the ints). The
   other words travel with the key; the comparator counts its calls. */
#include <stdlib.h>
#include "bench.h"

#define COUNT 1000

struct record {
    int key;
    unsigned long a, b, c;
};

static struct record v[COUNT];
static unsigned long comparisons;

static int compare(const void *p, const void *q)
{
    int a = ((const struct record *)p)->key, b = ((const struct record *)q)->key;
    comparisons++;
    return (a > b) - (a < b);
}

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    unsigned long x = 88172645u;
    for (i = 0; i < COUNT; i++) {
        x = bench_next(x);
        v[i].key = (int)(x >> 1) - 0x40000000;
        v[i].a = x;
        v[i].b = ~x;
        v[i].c = x ^ 0x5a5a5a5au;
    }
    for (i = 0; i < n; i++) {
        qsort(v, COUNT, sizeof v[0], compare);
        bench_sink = (unsigned long)v[0].key;
    }
    if (bench_checking(argc)) {
        for (i = 0; i < COUNT; i++) {
            x = (unsigned long)v[i].a;
            if ((i > 0 && v[i - 1].key > v[i].key) || v[i].b != (~x & 0xffffffffu) ||
                v[i].c != (x ^ 0x5a5a5a5au))
                return 1;
        }
        bench_report("comparisons", comparisons);
    }
    return 0;
}
