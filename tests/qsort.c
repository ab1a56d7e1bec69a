/* qsort: the comb sort's gap sequence and pass structure seen through a
   counting comparator, the same comparisons in the same order as the comb
   sort written out here for every element size, sorting on random arrays of
   many sizes and element sizes, and comparators that contradict themselves:
   the sort ends and touches nothing outside the array. */
#include <stdlib.h>
#include <string.h>
#include "check.h"

/* Counts comparator calls; each test resets it to 0 before its qsort and reads it afterwards. */
static unsigned long calls;
static int int_base;
/* Holds the index distance (b minus a, in ints) of each of the first 4000 calls to by_int; later
   calls are counted but not recorded. */
static int distance[4000];
static int elem_size;
/* Start of the array being sorted. by_bytes_in_order and check_inside measure the comparator's
   arguments against it, so it must be set before each such qsort. */
static const char *array_base;

/* Records each pair's index distance; compares ints. */
static int by_int(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    /* Keeps a long sort from writing past distance; passes_of stops reading at the same limit. */
    if (calls < sizeof distance / sizeof distance[0])
        distance[calls] = (int)(((const char *)b - (const char *)a) / (int)sizeof(int));
    calls++;
    (void)int_base;
    /* Yields -1, 0 or 1 without subtracting, so extreme ints such as INT_MIN against 1 cannot
       overflow. */
    return (x > y) - (x < y);
}

static int always_equal(const void *a, const void *b)
{
    (void)a;
    (void)b;
    calls++;
    return 0;
}

/* Compares whole elements of elem_size bytes as unsigned byte strings. */
static int by_bytes(const void *a, const void *b)
{
    calls++;
    return memcmp(a, b, elem_size);
}

static unsigned long seed = 1;
static unsigned int next_random(void)
{
    /* A linear congruential step on the unsigned long seed, returning bits from 16 upward. The
       sequence is the same on every run, so every test here is repeatable. */
    seed = seed * 1103515245u + 12345u;
    return (unsigned int)(seed >> 16);
}

/* The distances of the first comparison of each pass, for an array of n. */
static int passes_of(int n, int *gaps, int max)
{
    int i = 0, k = 0;
    while (k < max && (unsigned long)i < calls && i < (int)(sizeof distance / sizeof distance[0])) {
        gaps[k++] = distance[i];
        i += n - distance[i];
    }
    return k;
}

static void gaps(void)
{
    /* Each gap is the previous times 10 / 13, truncated: 100 gives 76, 58, 44, 33, 25, 19, 14.
       Then 14 gives 10, which becomes 11, followed by 8, 6, 4, 3, 2, 1. On sorted input the single
       gap-1 pass exchanges nothing, so there are exactly 14 passes. */
    static const int want100[] = { 76, 58, 44, 33, 25, 19, 14, 11, 8, 6, 4, 3, 2, 1 };
    /* For 12 to 14 elements the first gap truncates to 9 or 10 (12 gives 9, 13 and 14 give 10),
       and both become 11. */
    static const int want12[] = { 11, 8, 6, 4, 3, 2, 1 };
    int a[100], got[40], i, k, n;
    unsigned long sum = 0;
    for (i = 0; i < 100; i++)
        a[i] = i;
    calls = 0;
    qsort(a, 100, sizeof a[0], by_int);
    k = passes_of(100, got, 40);
    CHECK_INT("sorted input: one pass per gap and one with gap 1", k, 14);
    for (i = 0; i < 14; i++) {
        CHECK_INT("gap sequence for 100", got[i], want100[i]);
        sum += 100 - want100[i];
    }
    CHECK_INT("comparisons: n - gap per pass", calls, sum);
    calls = 0;
    qsort(a, 100, sizeof a[0], always_equal);
    /* A comparator that never reports an order never causes an exchange, so its passes are the
       same as on sorted input. */
    CHECK_INT("a comparator that always says equal: the same passes", calls, sum);

    for (n = 12; n <= 14; n++) {
        for (i = 0; i < n; i++)
            a[i] = i;
        calls = 0;
        qsort(a, n, sizeof a[0], by_int);
        k = passes_of(n, got, 40);
        CHECK_INT("passes for 12..14", k, 7);
        for (i = 0; i < 7 && i < k; i++)
            CHECK_INT("9 and 10 become 11", got[i], want12[i]);
    }

    calls = 0;
    qsort(a, 0, sizeof a[0], by_int);
    qsort(a, 1, sizeof a[0], by_int);
    CHECK_INT("0 or 1 element: no comparison", calls, 0);
    a[0] = 1;
    a[1] = 2;
    calls = 0;
    qsort(a, 2, sizeof a[0], by_int);
    /* With 2 elements the first gap is 2 * 10 / 13 = 1. One comparison finds no exchange, and the
       sort stops. */
    CHECK_INT("2 in order: one comparison", calls, 1);
    a[0] = 2;
    a[1] = 1;
    calls = 0;
    qsort(a, 2, sizeof a[0], by_int);
    CHECK("2 out of order: exchanged, then one more pass", calls == 2 && a[0] == 1 && a[1] == 2);
}

static void random_arrays(void)
{
    static unsigned char data[3000 * 13];
    static const int sizes[] = { 1, 3, 4, 8, 13 };
    static const int counts[] = { 2, 3, 5, 10, 31, 100, 257, 1000, 3000 };
    unsigned int s, c, i, j;
    int bad = 0;
    for (s = 0; s < sizeof sizes / sizeof sizes[0]; s++) {
        for (c = 0; c < sizeof counts / sizeof counts[0]; c++) {
            unsigned long before = 0, after = 0;
            unsigned int n = counts[c];
            elem_size = sizes[s];
            /* The largest combination, 3000 elements of 13 bytes, fills data exactly. */
            if (n * elem_size > sizeof data)
                continue;
            for (i = 0; i < n * elem_size; i++) {
                /* Odd entries of counts draw bytes from 0 to 3, so elements repeat often and equal
                   keys are exercised. */
                data[i] = (unsigned char)(next_random() % (c & 1 ? 4 : 256));
                /* Weights each byte by its position within its element. The sum then does not
                   depend on element order, but it changes if bytes are lost or move within an
                   element. */
                before += data[i] * (i % elem_size + 1);
            }
            array_base = (const char *)data;
            qsort(data, n, elem_size, by_bytes);
            for (i = 0; i < n * elem_size; i++)
                after += data[i] * (i % elem_size + 1);
            for (j = 1; j < n; j++)
                bad += memcmp(data + (j - 1) * elem_size, data + j * elem_size, elem_size) > 0;
            bad += before != after;
        }
    }
    CHECK_INT("random arrays sorted, same elements", bad, 0);
}

/* The comb sort from its rule, on indexes: the gap shrinks by 10/13 each
   pass (9 and 10 become 11, 0 becomes 1), passes with gap 1 repeat until one
   exchanges nothing. Records each comparison as the pair of indexes. */
static unsigned int ref_pairs[60000][2];
/* Counts every comparison, including those past the 60000 recorded pairs. */
static unsigned long ref_count;
static void reference_sort(unsigned char *v, unsigned int n, unsigned int size)
{
    unsigned int gap = n, i, k;
    int swapped;
    ref_count = 0;
    do {
        /* The first gap comes from n. For example, n = 13 gives 130 / 13 = 10, which becomes 11. */
        gap = gap * 10 / 13;
        if (gap == 9 || gap == 10)
            gap = 11;
        if (gap == 0)
            gap = 1;
        swapped = 0;
        for (i = 0; i + gap < n; i++) {
            unsigned char *a = v + i * size, *b = v + (i + gap) * size;
            if (ref_count < COUNT(ref_pairs)) {
                ref_pairs[ref_count][0] = i;
                ref_pairs[ref_count][1] = i + gap;
            }
            ref_count++;
            if (memcmp(a, b, size) > 0) {
                for (k = 0; k < size; k++) {
                    unsigned char t = a[k];
                    a[k] = b[k];
                    b[k] = t;
                }
                swapped = 1;
            }
        }
    } while (gap > 1 || swapped);
}

/* Checks each call against the reference's pairs, by position in the array. */
static unsigned long pair_mismatches;
static int by_bytes_in_order(const void *a, const void *b)
{
    /* The i-th call must compare the same two positions as the reference's i-th pair. A call past
       the recorded pairs counts as a mismatch. */
    unsigned long i = calls++;
    if (i >= ref_count || i >= COUNT(ref_pairs) ||
        (const char *)a != array_base + ref_pairs[i][0] * elem_size ||
        (const char *)b != array_base + ref_pairs[i][1] * elem_size)
        pair_mismatches++;
    /* Returning the same answer as the reference makes the exchanges match too, so later pairs
       stay comparable. */
    return memcmp(a, b, elem_size);
}

static void same_comparisons(void)
{
    static unsigned char data[1000 * 16], want[1000 * 16];
    static const int sizes[] = { 1, 2, 3, 4, 5, 8, 12, 16 };
    static const int counts[] = { 2, 13, 100, 1000 };
    unsigned int s, c, i;
    int bad = 0;
    for (s = 0; s < COUNT(sizes); s++)
        for (c = 0; c < COUNT(counts); c++) {
            unsigned int n = counts[c];
            elem_size = sizes[s];
            for (i = 0; i < n * elem_size; i++)
                want[i] = data[i] = (unsigned char)(next_random() % (c & 1 ? 3 : 256));
            reference_sort(want, n, elem_size);
            array_base = (const char *)data;
            calls = 0;
            pair_mismatches = 0;
            qsort(data, n, elem_size, by_bytes_in_order);
            /* An element size fails on any wrong pair, a different number of calls, or a different
               result. */
            bad += pair_mismatches != 0 || calls != ref_count || memcmp(data, want, n * elem_size) != 0;
        }
    CHECK_INT("every element size: the comb sort's comparisons, in order, and its result", bad, 0);
}

/* Comparators that contradict themselves. Every argument must be an element
   of the array, at an element boundary. */
static unsigned long outside;
static unsigned long array_bytes;
static void check_inside(const void *p)
{
    unsigned long off = (unsigned long)((const char *)p - array_base);
    /* Besides lying inside the array, an argument must start on an element boundary. */
    if ((const char *)p < array_base || off >= array_bytes || off % elem_size != 0)
        outside++;
}

static int always_one(const void *a, const void *b)
{
    calls++;
    check_inside(a);
    check_inside(b);
    return 1;
}

static int coin(const void *a, const void *b)
{
    calls++;
    check_inside(a);
    check_inside(b);
    /* Answers -1, 0 or 1 at random. The sort cannot rely on its answers being consistent, yet it
       must still end. */
    return (int)(next_random() % 3) - 1;
}

static void inconsistent(void)
{
    static int v[1000];
    static const int sizes[] = { 4, 8, 12 };
    unsigned long sum = 0, got = 0;
    unsigned int i, s;
    /* Ends the process if a self-contradicting comparator keeps qsort from returning. */
    alarm(60);
    v[0] = 1;
    v[1] = 2;
    elem_size = sizeof v[0];
    array_base = (const char *)v;
    array_bytes = 2 * sizeof v[0];
    calls = outside = 0;
    qsort(v, 2, sizeof v[0], always_one);
    /* gap 1 from the start: every pass exchanges, and passes stop at n */
    CHECK_INT("always 1 over 2 elements: 2 passes of gap 1", calls, 2);
    /* A sum of 3 and a product of 2 hold only for 1 and 2, in either order. */
    CHECK("always 1 over 2 elements: the two elements kept", v[0] + v[1] == 3 && v[0] * v[1] == 2);
    CHECK_INT("always 1: nothing outside the array", outside, 0);

    for (s = 0; s < COUNT(sizes); s++) {
        /* n is 1000, 500 and 333. With 12-byte elements the last int, v[999], lies outside the
           sorted bytes. */
        unsigned int n = sizeof v / sizes[s];
        for (i = 0; i < COUNT(v); i++) {
            v[i] = (int)next_random();
            /* The sums run over all of v, including bytes outside the sorted part. They match only
               if qsort just moves whole elements around. */
            sum += (unsigned int)v[i];
        }
        elem_size = sizes[s];
        array_bytes = n * sizes[s];
        calls = 0;
        qsort(v, n, sizes[s], coin);
        for (i = 0; i < COUNT(v); i++)
            got += (unsigned int)v[i];
        /* Allows up to n passes of n comparisons each, plus slack for the shrinking gaps. */
        CHECK("random answers: at most n passes of gap 1", calls < (unsigned long)n * n + 30 * n);
    }
    CHECK_INT("random answers: nothing outside the array", outside, 0);
    CHECK("random answers: the same elements", sum == got);
    /* Cancels the time limit set at the start of this test. */
    alarm(0);
}

int main(void)
{
    gaps();
    random_arrays();
    same_comparisons();
    inconsistent();
    return check_done("qsort");
}
