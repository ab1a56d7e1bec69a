/* The 48-bit generator: its sequences from the unseeded and seeded states,
   the state's three words, seed48's saved state, and the caller-state
   members leaving the shared state alone; bytes from the kernel's random
   source with getentropy. */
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

int main(void)
{
    sequences();
    state_words();
    saved_state();
    caller_state();
    entropy();
    return check_done("random");
}
