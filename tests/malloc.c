/* The allocator: block layout and sizes, first fit, split and merge, the
   realloc band, the overflow checks, and a randomized stress run. Scenarios
   that need an empty heap run in a child forked before any allocation. */
#include <errno.h>
#include <stdlib.h>
#include "check.h"

/* The four header words before every pointer, and the free-list links at
   the start of a free block's payload. */
#define TYPE(p) (((unsigned long *)(p))[-4])
/* NEXT and PREV, the last two header words, link each block to its neighbours in address order;
   the checks below expect TYPE to read 0 for a block in use and 1 for a free one. */
#define NEXT(p) (((unsigned long *)(p))[-2])
#define PREV(p) (((unsigned long *)(p))[-1])
/* HDR steps back 16 bytes, the form in which NEXT and PREV name another block, so a link can be
   compared with HDR of the pointer it should reach. */
#define HDR(p) ((unsigned long)(p) - 16)
#define AT(p, off) ((char *)(p) + (off))

/* The sizes here count a 16-byte header and round up to 16: 100 + 16 = 116 gives 128, 1 + 16 gives
   32, and 17 + 16 = 33 gives 48. The heap starts as one region of 65536 bytes, so after the first
   block comes a free block of 65536 - 128 = 65408. */
static void layout(void)
{
    char *a = malloc(100), *b, *c, *d, *rest;
    CHECK("malloc(100)", a != 0 && ((unsigned long)a & 15) == 0);
    CHECK_INT("in use", TYPE(a), 0);
    CHECK_INT("100 bytes: block of 128", BLOCK_BYTES(a), 128);
    rest = AT(a, 128);
    CHECK_INT("the rest is free", TYPE(rest), 1);
    CHECK_INT("the rest of 64 KiB", BLOCK_BYTES(rest), 65408);
    CHECK("address links", NEXT(a) == HDR(rest) && PREV(rest) == HDR(a));
    b = malloc(1);
    c = malloc(16);
    d = malloc(17);
    CHECK("blocks follow each other", b == AT(a, 128) && c == AT(b, 32) && d == AT(c, 32));
    CHECK_INT("malloc(1): 32", BLOCK_BYTES(b), 32);
    CHECK_INT("malloc(16): 32", BLOCK_BYTES(c), 32);
    CHECK_INT("malloc(17): 48", BLOCK_BYTES(d), 48);
    CHECK("aligned", ((unsigned long)b | (unsigned long)c | (unsigned long)d) % 16 == 0);
}

/* Each 40-byte request takes a 64-byte block. The guards stay in use, so x1 and x2 have no free
   neighbour to merge with, and the free list hands out the block freed last first. */
static void first_fit(void)
{
    char *x1 = malloc(40), *g1 = malloc(40), *x2 = malloc(40), *g2 = malloc(40);
    CHECK("guards", g1 && g2);
    free(x1);
    free(x2);
    CHECK("newest free block first", malloc(40) == x2);
    CHECK("then the older one", malloc(40) == x1);
}

static void split(void)
{
    /* g keeps the freed a from merging with the free space after it. */
    char *a = malloc(32), *g = malloc(1), *p, *q;   /* a: 48 bytes */
    free(a);
    p = malloc(16);                                 /* needs 32: a rest of 16 is no block */
    CHECK("48-byte block taken for 32", p == a && BLOCK_BYTES(p) == 48);
    a = malloc(48);                                 /* 64 bytes */
    g = malloc(1);
    free(a);
    /* 48 + 16 = 64, and a request of 16 needs 32; the 32 left over is enough for a block of its
       own, so it becomes a free block 32 bytes on. */
    p = malloc(16);
    CHECK("64-byte block split", p == a && BLOCK_BYTES(p) == 32 && TYPE(AT(a, 32)) == 1 && BLOCK_BYTES(AT(a, 32)) == 32);
    q = malloc(16);
    CHECK("the rest is handed out next", q == AT(a, 32));
    (void)g;
}

/* Four blocks of 48 bytes each. Freeing neighbours in either order must leave one free block at
   the lower address, with links that skip the absorbed block. */
static void merge(void)
{
    char *a = malloc(32), *b = malloc(32), *c = malloc(32), *d = malloc(32);
    free(a);
    free(b);
    CHECK("a then b merge into a", TYPE(a) == 1 && BLOCK_BYTES(a) == 96 && NEXT(a) == HDR(c));
    /* 80 + 16 = 96 fits the merged block exactly, so nothing is split off. */
    a = malloc(80);
    CHECK("the merged block is reused", a != 0 && BLOCK_BYTES(a) == 96);
    b = AT(a, 48);
    free(b);
    free(a);
    CHECK("b then a merge into a", TYPE(a) == 1 && BLOCK_BYTES(a) == 96 && PREV(c) == HDR(a));
    /* a and b split the 96-byte block again into two of 48. b is freed last so it merges both
       ways: 3 × 48 = 144. */
    a = malloc(32);
    b = malloc(32);
    free(a);
    free(c);
    free(b);
    CHECK("a, c, then b merge all three", TYPE(a) == 1 && BLOCK_BYTES(a) == 144 && NEXT(a) == HDR(d));
    CHECK("one free block at the front", ((unsigned long *)a)[0] != 0);
}

static void large(void)
{
    /* 65536 + 16 = 65552 is more than the first region holds, so the block comes from a new
       mapping of 131072 bytes. The remaining 131072 - 65552 = 65520 bytes form the free block at
       rest. */
    char *p = malloc(65536), *rest = AT(p, 65552);
    CHECK_INT("65536 bytes: block of 65552", BLOCK_BYTES(p), 65552);
    CHECK_INT("in a mapping of 131072", BLOCK_BYTES(AT(p, 65552)), 131072 - 65552);
    /* 65504 + 16 = 65520 is exactly that rest, so it is taken whole, without a split. */
    p = malloc(65504);
    CHECK("65504 bytes take the rest whole", p == rest && BLOCK_BYTES(p) == 65520);
}

static void band(void)
{
    char *p = malloc(1008), *q, *first = p;
    unsigned int n;
    int kept = 1;
    CHECK_INT("1008 bytes: block of 1024", BLOCK_BYTES(p), 1024);
    for (n = 0; n < 1008; n++)
        p[n] = (char)(n * 7);
    /* Every size from 225 to 1008 must return the same pointer. Once kept turns 0 it stays 0, and
       the && stops any further realloc calls. */
    for (n = 225; n <= 1008; n++)
        kept = kept && realloc(p, n) == p;
    CHECK("realloc keeps the block for 225..1008", kept && BLOCK_BYTES(p) == 1024);
    q = realloc(p, 1009);
    CHECK("realloc(1009) moves", q != p && q != 0 && BLOCK_BYTES(q) == 1056);
    kept = 1;
    for (n = 0; n < 1008; n++)
        kept = kept && q[n] == (char)(n * 7);
    CHECK("data moved", kept);
    /* Shrinking to 224 falls below the band and moves the data. The 1024-byte block freed by the
       move at 1009 is the first fit for a block of 256. */
    p = realloc(q, 224);
    CHECK("realloc(224) moves to a block of 256", p != q && BLOCK_BYTES(p) == 256);
    CHECK("first fit: the freed first block", p == first);
    kept = 1;
    /* The whole 240-byte payload of the new block is checked against the pattern. */
    for (n = 0; n < 240; n++)
        kept = kept && p[n] == (char)(n * 7);
    CHECK("240 bytes copied", kept);
    /* 50 + 16 = 66 rounds up to 80. */
    q = realloc(0, 50);
    CHECK("realloc(null) allocates", q != 0 && BLOCK_BYTES(q) == 80);
    CHECK("realloc(p, 0) frees", realloc(q, 0) == 0 && TYPE(q) == 1);
    CHECK("and the block comes back", malloc(50) == q);
}

static void limits(void)
{
    char *p = malloc(64), *q;
    int i, zero = 1;
    /* errno is set to a value no call here produces, so a call that leaves errno alone can be seen
       to. */
    errno = 5;
    CHECK("malloc(0) is null", malloc(0) == 0);
    CHECK_INT("malloc(0) leaves errno", errno, 5);
    CHECK("malloc(4294967295)", malloc(0xffffffffu) == 0);
    CHECK_INT("malloc too large: ENOMEM", errno, ENOMEM);
    errno = 5;
    CHECK("malloc(4294901744): mapping size overflows", malloc(0xfffefff1u) == 0 && errno == ENOMEM);
    for (i = 0; i < 64; i++)
        p[i] = (char)0xaa;
    errno = 5;
    /* p was filled with 0xaa first, so a failed realloc can be seen to leave both its contents and
       its in-use type unchanged. */
    CHECK("realloc too large", realloc(p, 0xfffffff0u) == 0 && errno == ENOMEM);
    CHECK("realloc failure keeps the block", TYPE(p) == 0 && p[63] == (char)0xaa);
    free(p);
    CHECK("calloc(0, 8)", calloc(0, 8) == 0);
    errno = 5;
    /* 65536 × 65537 = 2^32 + 65536, which wraps to 65536 in 32 bits; the overflowing product must
       fail instead of allocating. */
    CHECK("calloc(65536, 65537)", calloc(65536, 65537) == 0 && errno == ENOMEM);
    /* 7 × 9 = 63 bytes needs a block of 80, the size of p's freed block, which still holds the
       0xaa bytes. */
    q = calloc(7, 9);
    CHECK("calloc reuses the block", q == p);
    for (i = 0; i < 63; i++)
        zero = zero && q[i] == 0;
    CHECK("calloc zeroes a reused block", zero);
}

/* Random sizes, frees and reallocs with every live block checked before
   each free: any overlap or lost byte shows up as a broken pattern. */
#define LIVE 120
static unsigned long seed = 12345;
/* A linear congruential step. The shift drops the low bits, which cycle with short periods. */
static unsigned long next_random(void)
{
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
}

static void stress(void)
{
    /* These arrays are static, so every slot starts empty; a null block[k] means slot k is free. */
    static unsigned char *block[LIVE];
    static unsigned long size[LIVE], tag[LIVE];
    unsigned long i, j, k, bad = 0, ops = 0;
    for (i = 0; i < 3000; i++) {
        k = next_random() % LIVE;
        /* Before each free or realloc, every live block is checked against its pattern tag +
           index. Here ops serves only as that index. */
        if (block[k]) {
            for (j = 0; j < LIVE; j++)
                if (block[j])
                    for (ops = 0; ops < size[j]; ops++)
                        bad += block[j][ops] != (unsigned char)(tag[j] + ops);
            if (next_random() % 3 == 0) {
                /* keep is the prefix that must survive the realloc: the smaller of the old and new
                   sizes. */
                unsigned long n = 1 + next_random() % 2000, keep = n < size[k] ? n : size[k];
                unsigned char *p = realloc(block[k], n);
                if (!p) {
                    bad++;
                    continue;
                }
                for (j = 0; j < keep; j++)
                    bad += p[j] != (unsigned char)(tag[k] + j);
                /* The grown part gets the pattern too, so later checks cover the whole new size. */
                for (j = keep; j < n; j++)
                    p[j] = (unsigned char)(tag[k] + j);
                block[k] = p;
                size[k] = n;
                continue;
            }
            free(block[k]);
            block[k] = 0;
        } else {
            /* One allocation in 16 asks for 60000 to 139999 bytes, more than the 65536-byte first
               region, so large mappings mix with small blocks. */
            unsigned long n = next_random() % 16 == 0 ? 60000 + next_random() % 80000 : 1 + next_random() % 1500;
            block[k] = malloc(n);
            if (!block[k] || ((unsigned long)block[k] & 15)) {
                bad++;
                continue;
            }
            size[k] = n;
            tag[k] = next_random();
            for (j = 0; j < n; j++)
                block[k][j] = (unsigned char)(tag[k] + j);
        }
    }
    CHECK_INT("stress: every live block intact", bad, 0);
}

int main(void)
{
    check_in_child("layout", layout);
    check_in_child("first fit", first_fit);
    check_in_child("split", split);
    check_in_child("merge", merge);
    check_in_child("large", large);
    check_in_child("realloc band", band);
    check_in_child("limits", limits);
    check_in_child("stress", stress);
    return check_done("malloc");
}
