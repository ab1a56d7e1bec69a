/* The 48-bit generator: its sequences from the unseeded and seeded states,
   the state's three words, seed48's saved state, and the caller-state
   members leaving the shared state alone; bytes from the kernel's random
   source with getentropy. The additive generator of random and rand: its
   sequences against the recurrence that defines it, each state size,
   switching buffers, and rand_r on the caller's word. */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <unistd.h>
#include "check.h"

/* The state after one step from x, by the generator's definition. */
#define STEP(x) ((0x5deece66dULL * (x) + 11) & 0xffffffffffffULL)

static unsigned long long words(const unsigned short *x)
{
    return x[0] | (unsigned long long)x[1] << 16 | (unsigned long long)x[2] << 32;
}

static void sequences(void)
{
    static const long lrand[3] = { 366850414, 1610402240, 206956554 };
    static const long mrand[3] = { 733700828, -1074162815, 413913109 };
    int i;
    /* never seeded: the state starts at 0 */
    CHECK_INT("first lrand48 unseeded", lrand48(), 0);
    CHECK_INT("second lrand48 unseeded", lrand48(), 2116118);
    srand48(0);
    for (i = 0; i < 3; i++)
        CHECK_INT("lrand48 after srand48(0)", lrand48(), lrand[i]);
    srand48(0);
    for (i = 0; i < 3; i++)
        CHECK_INT("mrand48 after srand48(0)", mrand48(), mrand[i]);
}

static void state_words(void)
{
    static const struct { long seed; unsigned short w1, w2; } seeds[] = {
        { 0, 0, 0 }, { 0x12345678, 0x5678, 0x1234 }, { -1, 0xffff, 0xffff }, { (long)0x80000000, 0, 0x8000 },
    };
    unsigned short next[3] = { 1, 2, 3 }, *old;
    unsigned int i;
    for (i = 0; i < sizeof seeds / sizeof seeds[0]; i++) {
        srand48(seeds[i].seed);
        old = seed48(next);
        CHECK("srand48: 0x330e, then the seed's low and high halves",
              old[0] == 0x330e && old[1] == seeds[i].w1 && old[2] == seeds[i].w2);
    }

    /* the top of the 48 bits: X = 2^48 - 1 steps to 2^48 - 0x5deece66d + 11 */
    {
        unsigned short x[3] = { 0xffff, 0xffff, 0xffff }, y[3] = { 0xffff, 0xffff, 0xffff };
        CHECK_INT("jrand48 wraps modulo 2^48", jrand48(x), (long)0xfffa2113);
        CHECK_INT("nrand48: bits 47 to 17", nrand48(y), 0x7ffd1089L);
        CHECK("the state stored back, low word first", x[0] == 0x199e && x[1] == 0x2113 && x[2] == 0xfffa);
    }
}

static void saved_state(void)
{
    unsigned short a[3] = { 0x1111, 0x2222, 0x3333 }, *old, *again;
    srand48(7);
    old = seed48(a);
    CHECK("seed48 returns the state before", old[0] == 0x330e && old[1] == 7 && old[2] == 0);
    again = seed48(a);
    CHECK("the same saved array", again == old);
    CHECK("a second seed48 returns the first one's seed",
          again[0] == 0x1111 && again[1] == 0x2222 && again[2] == 0x3333);
    CHECK_INT("seed48 loaded the state", mrand48(), (long)(STEP(0x333322221111ULL) >> 16));
    /* the array handed back restores the state it holds */
    srand48(0);
    old = seed48(a);
    seed48(old);
    CHECK_INT("the returned array restores its state", lrand48(), 366850414);
}

static void caller_state(void)
{
    unsigned short x[3] = { 0x330e, 0, 0 }, y[3] = { 0x330e, 0, 0 }, *old;
    long first;
    srand48(0);
    CHECK_INT("jrand48 on srand48(0)'s words", jrand48(x), 733700828);
    CHECK_INT("nrand48 on srand48(0)'s words", nrand48(y), 366850414);
    CHECK("the caller's state advanced", words(x) == STEP(0x330eULL) && words(y) == words(x));
    CHECK_INT("jrand48 again", jrand48(x), -1074162815);
    first = mrand48();
    CHECK_INT("the shared state was not touched", first, 733700828);
    old = seed48(x);
    CHECK("shared state after one step", words(old) == STEP(0x330eULL));
    first = jrand48(x);
    CHECK_INT("jrand48 matches mrand48 on the same words", mrand48(), first);
}

/* Up to GETENTROPY_MAX bytes fill the buffer exactly; more is refused
   without touching it. */
static void entropy(void)
{
    unsigned char a[GETENTROPY_MAX + 2], b[GETENTROPY_MAX];
    unsigned int i, same = 0;
    memset(a, 0, sizeof a);
    errno = EDOM;
    CHECK_INT("getentropy of the most", getentropy(a, GETENTROPY_MAX), 0);
    CHECK_INT("errno untouched", errno, EDOM);
    CHECK("the bytes after left alone", a[GETENTROPY_MAX] == 0 && a[GETENTROPY_MAX + 1] == 0);
    CHECK_INT("again", getentropy(b, sizeof b), 0);
    for (i = 0; i < sizeof b; i++)
        same += a[i] == b[i];
    CHECK("different bytes each time", same < 16);
    CHECK_INT("nothing", getentropy(0, 0), 0);
    memset(a, 0, sizeof a);
    errno = 0;
    CHECK("one byte more than the most", getentropy(a, GETENTROPY_MAX + 1) == -1 && errno == EINVAL);
    CHECK("writes nothing", a[0] == 0 && memcmp(a, a + 1, GETENTROPY_MAX) == 0);
    errno = 0;
    CHECK("an unwritable buffer", getentropy((void *)1, 8) == -1 && errno == EFAULT);
}

/* The additive generator with the 128-byte state, as a recurrence: r[0] is
   the seed, r[1..30] each 16807 times the one before modulo 2^31 - 1 (the
   seed read as signed), r[31..33] repeat r[0..2], then r[i] = r[i-31] +
   r[i-3] modulo 2^32; the k-th result is r[k + 344] >> 1. */
static unsigned int r[344 + 1000];

static void recurrence(unsigned int seed)
{
    int i;
    r[0] = seed ? seed : 1;
    for (i = 1; i < 31; i++) {
        long long v = 16807LL * (int)r[i - 1] % 2147483647;
        r[i] = (unsigned int)(v < 0 ? v + 2147483647 : v);
    }
    for (i = 31; i < 34; i++)
        r[i] = r[i - 31];
    for (i = 34; i < (int)COUNT(r); i++)
        r[i] = r[i - 31] + r[i - 3];
}

static int follows(unsigned int seed, int from)
{
    int k, same = 1;
    recurrence(seed);
    for (k = from; k < 1000; k++)
        same &= random() == (long)(r[k + 344] >> 1);
    return same;
}

static void additive(void)
{
    static const unsigned int seeds[] = { 1, 42, 12345, 0x7fffffff, 0x80000000u, 0xffffffffu, 127773 };
    static const long first[3] = { 1804289383, 846930886, 1681692777 };
    unsigned int i;
    int k, same = 1;
    /* never seeded: as srandom(1) */
    for (k = 0; k < 3; k++)
        same &= random() == first[k];
    CHECK("unseeded random", same);
    CHECK("and on by the recurrence", follows(1, 3));
    for (i = 0; i < COUNT(seeds); i++) {
        srandom(seeds[i]);
        CHECK("srandom: the recurrence", follows(seeds[i], 0));
    }
    srandom(0);
    CHECK_INT("seed 0 is seed 1", random(), first[0]);
    srand(42);
    CHECK_INT("srand seeds random", random(), 71876166);
    srandom(42);
    CHECK_INT("rand is random", rand(), 71876166);
    CHECK("one code under both names", (void *)rand == (void *)random && (void *)srand == (void *)srandom);
    CHECK("RAND_MAX", RAND_MAX == 2147483647);
}

/* Each state size gives its type: 8 (the congruential generator), 32, 64,
   128 and 256 bytes; sizes between take the type below. */
static void state_sizes(void)
{
    static const struct { size_t n; long first, second; } sizes[] = {
        { 8, 1282168116, 642666333 }, { 31, 1282168116, 642666333 },
        { 32, 1380991591, 1769076016 }, { 63, 1380991591, 1769076016 },
        { 64, 1539280666, 119640454 }, { 128, 1045618677, 1863967299 }, { 255, 1045618677, 1863967299 },
        { 256, 1845920155, 920894829 }, { 1000, 1845920155, 920894829 },
    };
    static unsigned int buf[256];
    unsigned int i, x = 7;
    int k, same = 1;
    char *old;
    for (i = 0; i < COUNT(sizes); i++) {
        old = initstate(7, (char *)buf, sizes[i].n);
        CHECK("initstate returns the buffer in use", old != 0 && old != (char *)buf);
        CHECK_INT("first of the size", random(), sizes[i].first);
        CHECK_INT("second of the size", random(), sizes[i].second);
        setstate(old);
    }
    initstate(7, (char *)buf, 8);
    for (k = 0; k < 100; k++) {
        x = (x * 1103515245 + 12345) & 0x7fffffff;
        same &= random() == (long)x;
    }
    CHECK("type 0 is the congruential step on one word", same);
    initstate(12345, (char *)buf, 128);
    CHECK("128 bytes: the default's recurrence", follows(12345, 0));
    errno = 0;
    CHECK("fewer than 8 bytes fail", initstate(1, (char *)buf, 7) == 0 && errno == EINVAL);
    CHECK("and leave the state in use", follows(12345, 1000) && setstate((char *)buf) == (char *)buf);
}

/* Buffers are switched with their places kept: two generators interleaved
   give what each gives alone, and a copy of a buffer goes on as it would. */
static void switching(void)
{
    static char a[64], b[256], c[64];
    static const char bad[4] = { 77, 0, 0, 0 };   /* type 2 (15 words) at place 15 */
    long alone_a[7], alone_b[7];
    int k, same = 1;
    initstate(5, a, sizeof a);
    for (k = 0; k < 7; k++)
        alone_a[k] = random();
    initstate(9, b, sizeof b);
    for (k = 0; k < 7; k++)
        alone_b[k] = random();
    initstate(5, a, sizeof a);
    same &= initstate(9, b, sizeof b) == a;
    for (k = 0; k < 6; k++) {
        same &= random() == alone_b[k];
        same &= setstate(a) == b;
        same &= random() == alone_a[k];
        same &= setstate(b) == a;
    }
    CHECK("interleaved buffers keep their places", same);
    memcpy(c, a, sizeof c);
    CHECK("a copy of a buffer", setstate(c) == b && random() == alone_a[6]);
    CHECK("and the buffer itself", setstate(a) == c && random() == alone_a[6]);
    memcpy(c, bad, 4);
    errno = 0;
    CHECK("a first word with its place past the table fails", setstate(c) == 0 && errno == EINVAL);
    CHECK("and leaves the buffer in use", setstate(b) == a && random() == alone_b[6]);
}

/* rand_r: all of its state is the caller's word. */
static void caller_word(void)
{
    unsigned int s = 1, t, odd = 0;
    int k, a, in_range = 1;
    a = rand_r(&s);
    t = 1;
    CHECK_INT("the same word, the same result", rand_r(&t), a);
    CHECK("the word changes", s != 1 && s == t);
    for (k = 0; k < 1000; k++) {
        a = rand_r(&s);
        in_range &= a >= 0 && a <= RAND_MAX;
        odd += a & 1;
    }
    CHECK("results from 0 to RAND_MAX", in_range);
    CHECK("even the lowest bit varies", odd > 400 && odd < 600);
    srandom(3);
    k = (int)random();
    srandom(3);
    t = s;
    a = rand_r(&s);
    CHECK("random's state is not used", rand_r(&t) == a && random() == k);
}

int main(void)
{
    sequences();
    state_words();
    saved_state();
    caller_state();
    entropy();
    additive();
    state_sizes();
    switching();
    caller_word();
    return check_done("random");
}
