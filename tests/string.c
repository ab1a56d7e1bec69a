/* Memory and string functions: results and edge cases, unsigned byte order,
   the word-at-a-time paths at every alignment and next to an unmapped page,
   memmem against a plain search (long periodic needles included) and its
   worst case in linear time, strtok's shared cursor and strtok_r's own,
   version order, the lowest set bit, byte order, and what strdup and
   strndup allocate. Heap sizes are read in children with a fresh heap. */
#include <alloca.h>
#include <byteswap.h>
#include <endian.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <tern.h>
#include "check.h"


/* Scratch areas shared by most tests; each test rewrites the bytes it reads before checking them.
   The 16-byte alignment fixes where buf + off falls inside a word, so the offsets 0 to 7 used
   throughout reach every byte position of an 8-byte word. The most of either one touched is
   buf2[0..149] in lengths. */
static unsigned char buf1[160] __attribute__((aligned(16)));
static unsigned char buf2[160] __attribute__((aligned(16)));

/* The end of a readable page followed by an inaccessible one: a read past
   it faults. */
static unsigned char *page_edge(void) { return (unsigned char *)check_guarded(4096, 1) + 4096; }

/* The routines that read a string or an area from its start, on text right
   after an inaccessible page: nothing reads before the first byte. */
static void start_edges(void)
{
    /* For each length from 1 to 40, s is 'p' followed by len - 1 'q' bytes and a terminator, and t
       is a separate copy of it. Every expected result points at s itself or counts all len bytes,
       so an answer found by reading before s would fault or differ. */
    unsigned int len, bad = 0;
    for (len = 1; len <= 40; len++) {
        char *s = check_guarded(len + 1, 0), *t = check_guarded(len + 1, 0);
        memset(s, 'q', len);
        s[len] = 0;
        /* The 'p' sits in the first byte, so the searches for it must stop at the first readable
           byte of the page. */
        s[0] = 'p';
        memcpy(t, s, len + 1);
        bad += strlen(s) != len || strnlen(s, 100) != len || strchr(s, 'p') != s;
        bad += strrchr(s, 'p') != s || memrchr(s, 'p', len) != s || memchr(s, 'p', len) != s;
        bad += strcmp(s, t) != 0 || strncmp(t, s, 100) != 0 || memcmp(s, t, len) != 0;
        /* For len 1 the string is just "p", so the needle shrinks to one byte; from len 2 on, "pq"
           starts at s. */
        bad += strcasecmp(s, t) != 0 || strstr(s, "p") != s || memmem(s, len, "pq", len > 1 ? 2 : 1) != s;
        bad += strspn(s, "pq") != len || strcspn(s, "z") != len || strpbrk(s, "p") != s;
    }
    CHECK_INT("string routines on text that starts after an inaccessible page", bad, 0);
}

/* The first difference of the bytes (as unsigned values), or 0: written
   from the rule, a byte at a time. */
static int ref_cmp(const unsigned char *a, const unsigned char *b, size_t n)
{
    /* Stops at the first differing byte, or at a zero byte both share, which ends both strings as
       equal. The bytes are unsigned char promoted to int, so the result lies in -255..255: 0x80
       against 0x7f gives 1, and 0 against 0xff gives -255. */
    size_t i;
    for (i = 0; i < n; i++)
        if (a[i] != b[i] || a[i] == 0)
            return a[i] - b[i];
    return 0;
}

/* A nonzero byte for position i; many are 0x80 or above. */
static unsigned char fill(int i) { return (unsigned char)((i * 37 + 0x81) % 255 + 1); }

static void memory_blocks(void)
{
    /* Each part fills a window larger than any area it writes and then checks every byte of it, so
       a write outside the asked range, or a wrong byte inside it, adds to bad. */
    unsigned int n, off, bad = 0;
    void *r;
    /* memcpy at every source and destination offset and length near words */
    for (off = 0; off < 8; off++)
        for (n = 0; n <= 40; n++) {
            /* so pairs each destination offset with another source offset (1 with 3, 2 with 6, 3
               with 1), so the two are misaligned against each other except at 0. fill() gives
               1..255, since the % 255 yields 0..254 before the + 1; i = 0 gives 0x82. */
            unsigned int i, so = (off * 3) % 8;
            /* The largest write ends at 7 + 40 = 47, so bytes 48 to 59, as well as those before
               off, keep 0xee and catch overruns. */
            for (i = 0; i < 60; i++) {
                buf1[i] = fill(i);
                buf2[i] = 0xee;
            }
            r = memcpy(buf2 + off, buf1 + so, n);
            bad += r != buf2 + off;
            for (i = 0; i < 60; i++)
                bad += buf2[i] != (i >= off && i < off + n ? fill(i - off + so) : 0xee);
        }
    CHECK_INT("memcpy: every offset and length", bad, 0);

    /* memset: the low byte of c, nothing outside */
    bad = 0;
    for (off = 0; off < 8; off++)
        for (n = 0; n <= 40; n++) {
            unsigned int i;
            for (i = 0; i < 60; i++)
                buf1[i] = 0x11;
            /* 0x1a5 does not fit in a byte; only its low byte 0xa5 may be stored. */
            r = memset(buf1 + off, 0x1a5, n);
            bad += r != buf1 + off;
            for (i = 0; i < 60; i++)
                bad += buf1[i] != (i >= off && i < off + n ? 0xa5 : 0x11);
        }
    CHECK_INT("memset: every offset and length, low byte of c", bad, 0);

    /* memmove: both directions of overlap and no overlap at all */
    bad = 0;
    for (off = 0; off < 4; off++)
        for (n = 0; n <= 20; n++) {
            /* src runs from buf1 + 20 to buf1 + 23, the shifts move dst up to 7 bytes either way,
               and n reaches 20, so every write stays between buf1[13] and buf1[49], inside the 64
               bytes checked. */
            static const int shifts[] = { 0, 1, -1, 3, -3, 7, -7 };
            unsigned int i, k;
            for (k = 0; k < COUNT(shifts); k++) {
                unsigned char *src = buf1 + 20 + off, *dst = src + shifts[k];
                for (i = 0; i < 64; i++)
                    buf1[i] = (unsigned char)(i + 1);
                r = memmove(dst, src, n);
                bad += r != dst;
                for (i = 0; i < 64; i++) {
                    unsigned char *at = buf1 + i;
                    unsigned char want = (unsigned char)(i + 1);
                    if (at >= dst && at < dst + n)
                        want = (unsigned char)(src - buf1 + (at - dst) + 1);
                    bad += *at != want;
                }
            }
        }
    CHECK_INT("memmove: overlaps both ways, no smearing", bad, 0);
    /* The 7 bytes include the terminator and neither move reaches buf1[6], so the results read as
       strings: moving up keeps 'a' twice at the start, moving down leaves the old 'e' at index 5. */
    memcpy(buf1, "abcdef", 7);
    memmove(buf1 + 1, buf1, 5);
    CHECK_STR("memmove one byte up", (char *)buf1, "aabcde");
    memmove(buf1, buf1 + 1, 5);
    CHECK_STR("memmove one byte down", (char *)buf1, "abcdee");

    /* memcmp: unsigned bytes, the difference itself */
    CHECK_INT("memcmp n 0", memcmp("a", "b", 0), 0);
    CHECK_INT("memcmp equal", memcmp("ab\0c", "ab\0c", 4), 0);
    /* memcmp goes on past the zero byte, so the fourth bytes decide: 'c' - 'd' = -1. */
    CHECK_INT("memcmp past a zero byte", memcmp("ab\0c", "ab\0d", 4), 'c' - 'd');
    CHECK_INT("memcmp 0x80 after 0x7f", memcmp("\x80", "\x7f", 1), 1);
    /* 0x00 - 0xff = -255: bytes are compared as unsigned values and the exact difference is
       expected. */
    CHECK_INT("memcmp 0x00 vs 0xff", memcmp("x\x00", "x\xff", 2), -255);

    /* memchr, memrchr: c reduced to its low byte, n bounds the search */
    {
        /* Six bytes plus the array's terminator at s[6], which memchr with n = 7 can reach. */
        static const char s[] = "abca\xe9z";
        CHECK("memchr first", memchr(s, 'a', 6) == s);
        CHECK("memchr low byte of c", memchr(s, 0x100 + 'c', 6) == s + 2);
        CHECK("memchr byte 0xe9 as int", memchr(s, 0xe9, 6) == s + 4);
        CHECK("memchr finds a zero byte", memchr(s, 0, 7) == s + 6);
        CHECK("memchr within n only", memchr(s, 'z', 5) == 0 && memchr(s, 'a', 0) == 0);
        CHECK("memrchr last", memrchr(s, 'a', 6) == s + 3);
        /* -0x17 has the low byte 0xe9, the same byte as s[4]. */
        CHECK("memrchr low byte of c", memrchr(s, -0x17, 6) == s + 4);
        CHECK("memrchr within n only", memrchr(s, 'z', 5) == 0 && memrchr(s, 'a', 0) == 0);
        CHECK("memrchr first byte", memrchr(s, 'a', 3) == s);
    }

    /* memccpy: stops after c, returns the place after it */
    memset(buf2, '.', 16);
    /* The search byte 0x100 + ',' reduces to ','. Six bytes "hello," are copied and the result
       points just past the comma; buf2[6] keeps its '.'. */
    r = memccpy(buf2, "hello, world", 0x100 + ',', 12);
    CHECK("memccpy stops after c", r == buf2 + 6 && memcmp(buf2, "hello,.", 7) == 0);
    memset(buf2, '.', 16);
    /* No 'z' within 4 bytes: exactly "hell" is copied, the result is null, and buf2[4] stays '.'. */
    r = memccpy(buf2, "hello", 'z', 4);
    CHECK("memccpy without c: n bytes, null", r == 0 && memcmp(buf2, "hell.", 5) == 0);
    r = memccpy(buf2, "ab\xff", 0xff, 3);
    CHECK("memccpy c 0xff", r == buf2 + 3);
    memset(buf2, '.', 16);
    CHECK("memccpy n 0", memccpy(buf2, "a", 'a', 0) == 0 && buf2[0] == '.');
}

/* The first occurrence by plain search, or -1; an empty needle is never found. */
static int ref_find(const unsigned char *h, int hlen, const unsigned char *w, int nlen)
{
    int i;
    /* The -1 for an empty needle matches the null that memmem is expected to give below. The bound
       i + nlen <= hlen keeps memcmp inside the haystack and yields -1 at once for a needle longer
       than it. */
    if (nlen == 0)
        return -1;
    for (i = 0; i + nlen <= hlen; i++)
        if (memcmp(h + i, w, nlen) == 0)
            return i;
    return -1;
}

static void search(void)
{
    unsigned int hlen, hbits, nlen, nbits, bad = 0, tried = 0;
    unsigned char h[12], w[5];
    void *got;
    /* Every haystack up to 9 bytes and needle up to 4 over two letters:
       needles with equal first bytes (aa..., bb...) and unequal ones. */
    for (hlen = 0; hlen <= 9; hlen++)
        for (hbits = 0; hbits < 1u << hlen; hbits++) {
            unsigned int i;
            /* Bit i of hbits picks 'b' or 'a' for byte i: hlen 3 with hbits 5 gives "bab". */
            for (i = 0; i < hlen; i++)
                h[i] = hbits >> i & 1 ? 'b' : 'a';
            for (nlen = 0; nlen <= 4; nlen++)
                for (nbits = 0; nbits < 1u << nlen; nbits++) {
                    int want;
                    for (i = 0; i < nlen; i++)
                        w[i] = nbits >> i & 1 ? 'b' : 'a';
                    want = ref_find(h, hlen, w, nlen);
                    /* Library and reference must agree on null as well as on position; an empty
                       needle and one longer than the haystack both count as absent in ref_find. */
                    got = memmem(h, hlen, w, nlen);
                    bad += got != (want < 0 ? 0 : h + want);
                    tried++;
                }
        }
    CHECK_INT("memmem: every small haystack and needle", bad, 0);
    /* Haystacks of 0 to 9 letters number 1 + 2 + ... + 512 = 1023, and needles of 0 to 4 letters
       number 31. */
    CHECK_INT("... cases tried", tried, 31 * 1023);

    /* Needles planted at every offset of a haystack full of near misses. */
    {
        /* The five needles are 3, 3, 2, 2 and 5 bytes long, built from 0x80, 0x81 and 0xff. */
        static const char *needles[] = { "\x80\x80\x81", "\x80\x81\x80", "\xff\xff", "\x81\x80", "\x80\x80\x80\x81\x80" };
        unsigned int k, at;
        bad = 0;
        for (k = 0; k < COUNT(needles); k++) {
            unsigned int n = strlen(needles[k]);
            for (at = 0; at + n <= 16; at++) {
                unsigned int i;
                int want;
                /* The base haystack repeats 0x81, 0x80, 0x80, so partial matches of the needles
                   start all over it. */
                for (i = 0; i < 16; i++)
                    buf1[i] = i % 3 ? 0x80 : 0x81;
                memcpy(buf1 + at, needles[k], n);
                want = ref_find(buf1, 16, (const unsigned char *)needles[k], n);
                /* A planted copy exists at at, so the first occurrence lies there or earlier,
                   where the base pattern already matches. */
                bad += want < 0 || want > (int)at;
                /* In the cut call below, at 0 leaves n - 1 bytes, too few for the needle, and want
                   is then 0, so null is expected. */
                bad += memmem(buf1, 16, needles[k], n) != buf1 + want;
                /* cut just short of the planted needle: only an earlier one is found */
                bad += memmem(buf1, at + n - 1, needles[k], n) != ((unsigned int)want < at ? buf1 + want : 0);
            }
        }
        CHECK_INT("memmem: needles at every offset", bad, 0);
    }

    /* The edge cases by name. */
    CHECK("memmem: empty needle", memmem("abc", 3, "", 0) == 0);
    CHECK("memmem: empty haystack", memmem("", 0, "a", 1) == 0);
    CHECK("memmem: needle longer than haystack", memmem("ab", 2, "abc", 3) == 0);
    {
        static const char aaab[] = "aaab", xxab[] = "xxab";
        /* In "aaab" a match starting at offset 0 fails at the third byte, so the answer is offset
           1. */
        CHECK("memmem: 'aab' at 1 of 'aaab'", memmem(aaab, 4, "aab", 3) == aaab + 1);
        CHECK("memmem: 'ab' in the last two bytes", memmem(xxab, 4, "ab", 2) == xxab + 2);
        CHECK("memmem: whole haystack", memmem(xxab, 4, "xxab", 4) == xxab);
        CHECK("memmem: one byte", memmem(xxab, 4, "b", 1) == xxab + 3 && memmem(xxab, 3, "b", 1) == 0);
        /* Zero bytes in haystack and needle are compared like any others, so "b\0c" is found at
           offset 2; only a non-null result is checked. */
        CHECK("memmem: zero bytes are ordinary", memmem("a\0b\0c", 5, "b\0c", 3) != 0);
    }
    {
        /* Offsets in "the cat sat": "at" first appears inside "cat" at 5, and "sat" begins at 8. */
        static const char hay[] = "the cat sat";
        CHECK("strstr found", strstr(hay, "sat") == hay + 8);
        CHECK("strstr first of two", strstr(hay, "at") == hay + 5);
        CHECK("strstr absent", strstr(hay, "dog") == 0);
        CHECK("strstr empty needle: null", strstr(hay, "") == 0);
        CHECK("strstr empty haystack", strstr("", "a") == 0 && strstr("", "") == 0);
        CHECK("strstr needle longer", strstr("ca", "cat") == 0);
        CHECK("strstr the whole string", strstr(hay, hay) == hay);
    }
}

/* strlen and strnlen over every start offset and length near word and
   block boundaries, with bytes above 0x7f, and with bytes that share no bit
   across the four words of a block. */
/* Repeats pattern to fill n bytes of out, then appends tail; returns the
   length. The result is NUL-terminated. */
static unsigned int repeat(unsigned char *out, const char *pattern, unsigned int n, const char *tail)
{
    /* n counts bytes, not copies of the pattern, so the last copy may be cut: pattern "ab", n 5
       and tail "c" give "ababac" and return 6. The tail goes in with its terminator, which lets
       strstr search the same buffers. */
    unsigned int i, k = strlen(pattern), t = strlen(tail);
    for (i = 0; i < n; i++)
        out[i] = (unsigned char)pattern[i % k];
    memcpy(out + n, tail, t + 1);
    return n + t;
}

/* Long haystacks and needles, where the scan gives way to the linear
   search: each answer follows from how the strings are built. */
static void long_search(void)
{
    /* Each haystack is hn bytes of hay followed by htail, each needle nn bytes of needle followed
       by ntail; want is the expected offset or -1. For "period 5 in period 5" the haystack is 3001
       bytes and the needle 306, and 3001 - 306 = 2695 is a multiple of 5, so the needle's pattern
       lines up with the haystack's there. */
    static const struct {
        const char *name, *hay;
        unsigned int hn;
        const char *htail, *needle;
        unsigned int nn;
        const char *ntail;
        int want;
    } cases[] = {
        { "needle at the start", "xyz", 3, "aaaaaaaaaaaaaaaaaaaa", "xyz", 3, "", 0 },
        { "a...ab at the end of a...ab", "a", 2000, "b", "a", 100, "b", 1900 },
        { "a...ab absent from a...a", "a", 2000, "", "a", 100, "b", -1 },
        { "a...ab followed by more", "a", 1000, "baaaa", "a", 100, "b", 900 },
        { "whole haystack", "a", 500, "b", "a", 500, "b", 0 },
        { "needle longer than the haystack", "a", 100, "", "a", 101, "", -1 },
        { "period 2, at the end", "ab", 2000, "c", "ab", 80, "c", 1920 },
        { "period 2, absent", "ab", 2000, "", "ab", 80, "c", -1 },
        { "period 3, at the end", "aab", 2100, "aac", "aab", 90, "aac", 2010 },
        { "period 3, first of many", "aab", 2100, "", "aab", 90, "", 0 },
        { "period 3 shifted", "aab", 2100, "", "aba", 90, "", 1 },
        { "period 5 in period 5", "abcab", 3000, "d", "abcab", 300, "abcabd", 2695 },
        { "ba...a in a...ab", "a", 2000, "b", "b", 1, "aaaaaaaaaa", -1 },
        { "one byte off the period", "abcd", 2000, "abce", "abcd", 400, "abce", 1600 },
    };
    static unsigned char h[4100], w[700];
    unsigned int i, bad = 0;
    for (i = 0; i < COUNT(cases); i++) {
        unsigned int hlen = repeat(h, cases[i].hay, cases[i].hn, cases[i].htail);
        unsigned int nlen = repeat(w, cases[i].needle, cases[i].nn, cases[i].ntail);
        /* want becomes an address in h, or null for -1, so memmem and strstr are compared against
           the same pointer. */
        void *want = cases[i].want < 0 ? 0 : h + cases[i].want;
        CHECK(cases[i].name, memmem(h, hlen, w, nlen) == want);
        CHECK(cases[i].name, strstr((char *)h, (char *)w) == want);
        /* ref_find checks the table itself, so a wrong hand-worked offset shows here rather than
           as a library failure. */
        bad += ref_find(h, hlen, w, nlen) != cases[i].want;
    }
    CHECK_INT("long searches: the table agrees with a plain search", bad, 0);

    /* Two letters with long runs; needles cut from the haystack, some with
       one byte changed, from 2 to 120 bytes. */
    bad = 0;
    for (i = 0; i < 300; i++) {
        /* (i * 7) % 119 is 0..118, so nlen runs from 2 to 120, and at stays below hlen - nlen, so
           the cut needle lies inside the haystack. For i = 1: nlen 9, at 131, run 2. */
        unsigned int k, hlen = 1500, nlen = 2 + (i * 7) % 119, at = (i * 131) % (hlen - nlen);
        unsigned int run = 1 + i % 9;
        int want;
        for (k = 0; k < hlen; k++)
            h[k] = ((k / run) * 2654435761u >> 7) % 5 == 0 ? 'b' : 'a';
        memcpy(w, h + at, nlen);
        /* Every third needle has one byte XORed with 3, which turns 'a' (0x61) into 'b' (0x62) and
           back; it stays over the two letters but may no longer occur, and ref_find decides. */
        if (i % 3 == 1)
            w[(i * 13) % nlen] ^= 3;
        want = ref_find(h, hlen, w, nlen);
        bad += memmem(h, hlen, w, nlen) != (want < 0 ? 0 : h + want);
    }
    CHECK_INT("long searches agree with a plain search", bad, 0);
}

/* The worst case of a simple scan, a 32 KiB needle a...ab in 1 MiB of a:
   the search must be linear to finish at all. */
static void worst_search(void)
{
    /* A byte-by-byte scan would do about (1048576 - 32768) × 32768, some 3.3e10, comparisons here,
       since each start matches 32767 'a' bytes before failing on the 'b'. */
    unsigned int hlen = 1u << 20, nlen = 32u << 10;
    unsigned char *h = malloc(hlen + 1), *w = malloc(nlen + 1);
    if (!h || !w) {
        CHECK("worst case: memory", 0);
        return;
    }
    /* If the searches are still running after 60 seconds, SIGALRM arrives, whose default action
       ends the process; alarm(0) below cancels it once they finish. */
    alarm(60);
    memset(h, 'a', hlen);
    /* Both buffers end in a terminator so that strstr can search them too. */
    h[hlen] = 0;
    memset(w, 'a', nlen - 1);
    w[nlen - 1] = 'b';
    w[nlen] = 0;
    CHECK("worst case memmem: absent", memmem(h, hlen, w, nlen) == 0);
    CHECK("worst case strstr: absent", strstr((char *)h, (char *)w) == 0);
    /* With the last haystack byte 'b', the needle matches exactly once, at hlen - nlen. */
    h[hlen - 1] = 'b';
    CHECK("worst case memmem: at the end", memmem(h, hlen, w, nlen) == h + hlen - nlen);
    CHECK("worst case strstr: at the end", strstr((char *)h, (char *)w) == (char *)h + hlen - nlen);
    alarm(0);
    free(h);
    free(w);
}

static void lengths(void)
{
    unsigned int off, len, i, bad = 0;
    for (off = 0; off < 8; off++)
        for (len = 0; len <= 40; len++) {
            /* fill() is never 0, so the terminator placed below is the only one in reach; off +
               len reaches 47, inside the 64 bytes filled. */
            for (i = 0; i < 64; i++)
                buf1[i] = fill(i);
            buf1[off + len] = 0;
            bad += strlen((char *)buf1 + off) != len;
            /* strnlen must return len whether the limit equals len, passes it by one or is far
               beyond; with a limit of len - 1 it must stop at the limit. */
            bad += strnlen((char *)buf1 + off, len) != len;
            bad += strnlen((char *)buf1 + off, len + 1) != len;
            bad += strnlen((char *)buf1 + off, 100) != len;
            if (len > 0)
                bad += strnlen((char *)buf1 + off, len - 1) != len - 1;
            /* Byte i is 1 << (i / 4 % 4): each 16 bytes are four groups of four bytes holding
               0x01, 0x02, 0x04 and 0x08, so none is 0. */
            for (i = 0; i < 150; i++)
                buf2[i] = (unsigned char)(1 << (i / 4 % 4));   /* the AND of a block's words is 0 */
            /* The terminator sits at off + 3 * len, at most 7 + 120 = 127, within the 150 bytes
               filled. */
            buf2[off + len * 3] = 0;
            bad += strlen((char *)buf2 + off) != len * 3;
        }
    CHECK_INT("strlen, strnlen: every offset and length", bad, 0);
    CHECK_INT("strnlen 0", strnlen("abc", 0), 0);
}

/* strcmp and strncmp at every pair of offsets, lengths near words, with the
   first difference at every position, against the byte rule. */
static void comparisons(void)
{
    unsigned int oa, ob, len, pos, kind, bad = 0, tried = 0;
    for (oa = 0; oa < 8; oa++)
        for (ob = 0; ob < 8; ob++)
            for (len = 0; len <= 40; len++)
                for (pos = 0; pos <= len; pos++)
                    for (kind = 0; kind < 3; kind++) {
                        unsigned char *a = buf1 + oa, *b = buf2 + ob;
                        unsigned int i;
                        int want;
                        /* fill(i + len) shifts the contents with each length, so one position sees
                           different byte values across lengths; none of them is 0. */
                        for (i = 0; i <= len; i++)
                            a[i] = b[i] = fill(i + len);
                        a[len] = b[len] = 0;
                        /* The bytes after the terminators differ, 'x' and 'y', so a comparison
                           that reads past the end gets a nonzero answer. */
                        a[len + 1] = 'x';
                        b[len + 1] = 'y';
                        /* kind 0 with pos < len flips the top bit of b[pos], making b greater or
                           smaller depending on a[pos]; only 0x80 would become 0, and it becomes 1
                           instead. At pos == len, 0x7f replaces b's terminator, so b is longer and
                           want is 0 - 0x7f = -127. kind 1 ends b at pos, shorter than a, or equal
                           when pos == len; kind 2 leaves them equal. */
                        if (kind == 0 && pos < len)
                            b[pos] = (unsigned char)(a[pos] ^ 0x80 ? a[pos] ^ 0x80 : 1);   /* either order */
                        else if (kind == 0)
                            b[pos] = 0x7f;                  /* b is longer */
                        else if (kind == 1)
                            b[pos] = 0;                     /* b is shorter, or the same */
                        want = ref_cmp(a, b, len + 2);
                        bad += strcmp((char *)a, (char *)b) != want;
                        bad += strcmp((char *)b, (char *)a) != -want;
                        /* With n = len + 1 strncmp reaches the terminator and must agree with
                           strcmp; with n = pos it stops before the difference and must give 0. */
                        bad += strncmp((char *)a, (char *)b, len + 1) != want;
                        bad += strncmp((char *)a, (char *)b, pos) != 0;
                        tried++;
                    }
    CHECK_INT("strcmp, strncmp: every offset, length and difference", bad, 0);
    /* 64 offset pairs, 3 kinds, and len + 1 positions for each length 0..40, 861 per pair and
       kind. */
    CHECK_INT("... cases tried", tried, 64 * 3 * (41 * 42 / 2));

    CHECK_INT("strcmp 0x80 after 0x7f", strcmp("\x80", "\x7f"), 1);
    /* The shorter string's terminator meets 0xff: 0 - 255 = -255. */
    CHECK_INT("strcmp shorter first", strcmp("ab", "ab\xff"), -255);
    CHECK_INT("strcmp longer", strcmp("abc", "ab"), 'c');
    CHECK_INT("strcmp empty", strcmp("", ""), 0);
    CHECK_INT("strncmp n 0", strncmp("a", "b", 0), 0);
    CHECK_INT("strncmp stops at n", strncmp("abcx", "abcy", 3), 0);
    /* Both strings end at the third byte, so the differing bytes after the terminators never
       count. */
    CHECK_INT("strncmp stops at the terminator", strncmp("ab\0x", "ab\0y", 4), 0);
    CHECK_INT("strncmp unsigned", strncmp("\xe9", "e", 1), 0xe9 - 'e');

}

/* Strings that end at an unmapped page: the word paths read nothing past
   the page. In a child, so that a fault shows as one failed scenario. */
static void page_edges(void)
{
    unsigned int oa, len, pos, bad = 0;
    /* Two calls give two separate guarded pages, so a and b below each end at their own unmapped
       page. */
    unsigned char *edge1 = page_edge(), *edge2 = page_edge();
    for (len = 0; len <= 40; len++) {
        /* len bytes of 0xff and the terminator end exactly at the last readable byte. */
        unsigned char *s = edge1 - len - 1;
        memset(s, 0xff, len);
        s[len] = 0;
        bad += strlen((char *)s) != len;
        /* The same span, now len bytes of 'x' with no terminator before the unmapped page: strnlen
           must stop at the limit without touching the byte past it. For len 0 the limit is 0 and
           nothing may be read. */
        memset(edge1 - len, 'x', len);
        bad += strnlen((char *)edge1 - len, len) != len;
    }
    CHECK_INT("strlen, strnlen", bad, 0);

    /* a and b end at unmapped pages; c, at every offset, in ordinary memory */
    bad = 0;
    for (len = 0; len <= 24; len++)
        for (oa = 0; oa < 8; oa++) {
            unsigned char *a = edge1 - len - 1, *b = edge2 - len - 1, *c = buf1 + oa;
            for (pos = 0; pos < len; pos++)
                a[pos] = b[pos] = c[pos] = fill(pos);
            a[len] = b[len] = c[len] = 0;
            /* 'z' after c's terminator makes any read past it change the result. */
            c[len + 1] = 'z';
            bad += strcmp((char *)a, (char *)b) != 0 || strcmp((char *)b, (char *)a) != 0;
            bad += strcmp((char *)a, (char *)c) != 0 || strcmp((char *)c, (char *)b) != 0;
            bad += strncmp((char *)a, (char *)b, 100) != 0 || strncmp((char *)c, (char *)a, 100) != 0;
            if (len > 0) {
                /* Flipping the lowest bit of the last character puts the only difference at len -
                   1, so the expected result comes from ref_cmp over len bytes. */
                a[len - 1] ^= 1;
                bad += strcmp((char *)a, (char *)b) != ref_cmp(a, b, len);
                bad += strcmp((char *)c, (char *)a) != ref_cmp(c, a, len);
            }
        }
    CHECK_INT("strcmp, strncmp", bad, 0);
}

static void caseless(void)
{
    /* The expected values compare the upper-case forms: "a" against "B" gives 'A' - 'B' = -1, and
       "\x80" against "a" gives 0x80 - 'A'. */
    static const struct { const char *a, *b; int want; } cases[] = {
        { "a", "A", 0 },
        { "Hello", "hELLO", 0 },
        { "\xe9t\xe9", "\xc9T\xc9", 0 },        /* Latin-1 letters fold too */
        { "\xff", "\xdf", 0 },                  /* 0xff folds onto 0xdf */
        { "\xdf", "\xbf", 0xdf - 0xbf },        /* 0xdf has no partner */
        { "\xfe", "\xde", 0 },
        { "\xf7", "\xd7", 0xf7 - 0xd7 },        /* division, multiplication: not letters */
        { "[", "{", '[' - '{' },
        { "a", "B", 'A' - 'B' },
        { "b", "A", 'B' - 'A' },
        { "ab", "AB\xe9", -0xc9 },              /* the folded bytes are subtracted */
        { "\x80", "a", 0x80 - 'A' },
        { "", "", 0 },
    };
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        /* | rather than || makes both checks run, so a failure of either function is reported; any
           failure adds one more check, of i against -1, to mark which case failed. */
        if (!CHECK_INT("strcasecmp", strcasecmp(cases[i].a, cases[i].b), cases[i].want) |
            !CHECK_INT("strncasecmp", strncasecmp(cases[i].a, cases[i].b, 10), cases[i].want))
            CHECK_INT("... in the case", i, -1);
    }
    CHECK_INT("strncasecmp n 0", strncasecmp("a", "b", 0), 0);
    /* n 2 covers only "ab" and "AB"; n 3 reaches 'X' against 'y', which folds to 'Y'. */
    CHECK_INT("strncasecmp stops at n", strncasecmp("abX", "ABy", 2), 0);
    CHECK_INT("strncasecmp difference within n", strncasecmp("abX", "ABy", 3), 'X' - 'Y');
    CHECK_INT("strncasecmp stops at the terminator", strncasecmp("a\0x", "A\0y", 3), 0);
}

/* The first difference of n bytes (as unsigned values), or 0, a byte at a time. */
static int ref_mem(const unsigned char *a, const unsigned char *b, size_t n)
{
    /* Unlike ref_cmp, zero bytes do not stop it: all n bytes count, as for memcmp. */
    size_t i;
    for (i = 0; i < n; i++)
        if (a[i] != b[i])
            return a[i] - b[i];
    return 0;
}

/* memcmp, memchr and strchr read words: every offset, length and position,
   bytes four apart that share no bit (0x55 and 0xaa, which a
   two-word screen takes for zero bytes), and strings and areas that end at an unmapped page. */
static void word_paths(void)
{
    /* Below, each value alternates with its complement every four bytes (0x61 with 0x9e, 0x55 with
       0xaa, 0xfe with 0x01); none of these is 0, '!' or '#', so the only hits are the bytes
       planted. */
    static const unsigned char fills[] = { 0x61, 0x55, 0xaa, 0xfe };
    unsigned int oa, ob, len, pos, f, bad = 0;
    unsigned char *edge = page_edge();
    /* ob takes 0, 3 and 6 only. */
    for (oa = 0; oa < 8; oa++)
        for (ob = 0; ob < 8; ob += 3)
            for (len = 0; len <= 40; len++)
                for (pos = 0; pos <= len; pos++) {
                    unsigned char *a = buf1 + oa, *b = buf2 + ob;
                    unsigned int i;
                    for (i = 0; i < len; i++)
                        a[i] = b[i] = fill(i);
                    /* The change depends on pos % 3: + 1 makes b greater, + 0x80 flips the top
                       bit, + 0xff wraps to one less, so both signs and high-bit differences occur. */
                    if (pos < len)
                        b[pos] = (unsigned char)(a[pos] + 1 + pos % 3 * 0x7f);
                    bad += memcmp(a, b, len) != ref_mem(a, b, len);
                    bad += memcmp(b, a, len) != -ref_mem(a, b, len);
                }
    CHECK_INT("memcmp: every offset, length and difference", bad, 0);

    bad = 0;
    for (f = 0; f < COUNT(fills); f++)
        for (oa = 0; oa < 8; oa++)
            for (len = 0; len <= 40; len++)
                for (pos = 0; pos <= len; pos++) {
                    /* e ends at the last readable byte before the unmapped page and has no
                       terminator; a, in buf1, is terminated at len. */
                    unsigned char *a = buf1 + oa, *e = edge - len;
                    unsigned int i;
                    for (i = 0; i < len; i++)
                        a[i] = e[i] = (unsigned char)(fills[f] ^ (i & 4 ? 0xff : 0));
                    a[len] = 0;
                    if (pos < len) {
                        a[pos] = e[pos] = '!';
                        /* '!' + 0x100 reduces to '!', so memchr must use only the low byte. */
                        bad += memchr(a, '!', len) != a + pos || memchr(e, '!' + 0x100, len) != e + pos;
                        bad += strchr((char *)a, '!') != (char *)a + pos;
                    } else {
                        bad += memchr(a, '!', len) != 0 || memchr(e, '!', len) != 0;
                        /* strchr with 0 finds the terminator rather than giving null. */
                        bad += strchr((char *)a, '!') != 0 || strchr((char *)a, 0) != (char *)a + len;
                    }
                    /* the string's terminator is the last byte of the page */
                    if (len > 0) {
                        /* The terminator replaces e's last byte, making e a string of len - 1
                           bytes ending at edge - 1. If pos was len - 1 the '!' was overwritten,
                           hence null in that case. */
                        e[len - 1] = 0;
                        bad += strchr((char *)e, '#') != 0 || strchr((char *)e, 0) != (char *)edge - 1;
                        bad += strchr((char *)e, '!') != (pos < len - 1 ? (char *)e + pos : 0);
                    }
                }
    CHECK_INT("memchr, strchr: every offset, length and position, up to an unmapped page", bad, 0);
}

static void characters(void)
{
    /* Six bytes 'a', 'b', 'c', 'a', 'b', 0xe9 and the terminator at offset 6; c = 0x100 reduces to
       0 and finds that terminator. */
    static const char s[] = "abcab\xe9";
    CHECK("strchr first", strchr(s, 'b') == s + 1);
    CHECK("strchr 0: the terminator", strchr(s, 0) == s + 6);
    CHECK("strchr low byte of c", strchr(s, 0x100 + 'c') == s + 2 && strchr(s, 0x100) == s + 6);
    CHECK("strchr 0xe9 as int", strchr(s, 0xe9) == s + 5);
    CHECK("strchr absent", strchr(s, 'z') == 0);
    CHECK("strrchr last", strrchr(s, 'b') == s + 4);
    CHECK("strrchr 0: the terminator", strrchr(s, 0) == s + 6 && strrchr("", 0) != 0);
    CHECK("strrchr 0xe9 as int", strrchr(s, 0xe9) == s + 5);
    CHECK("strrchr absent", strrchr(s, 'z') == 0 && strrchr("", 'a') == 0);

    CHECK_INT("strspn", strspn("abcde", "cba"), 3);
    CHECK_INT("strspn of the whole string", strspn("abab", "ab"), 4);
    CHECK_INT("strspn empty set", strspn("abc", ""), 0);
    CHECK_INT("strcspn", strcspn("abcde", "ed"), 3);
    CHECK_INT("strcspn empty set", strcspn("abc", ""), 3);
    CHECK_INT("strcspn high bytes", strcspn("ab\xff\x80", "\x80"), 3);
    CHECK_INT("strspn high bytes", strspn("\xff\xfe\x80", "\xfe\xff"), 2);
    /* The literal is split so that 'c' is not read as part of the \xe9 hex escape; the set is 0xe9
       and 'c', and 'c' at offset 2 comes first. */
    CHECK("strpbrk", strpbrk(s, "\xe9" "c") == s + 2);
    CHECK("strpbrk none", strpbrk(s, "xyz") == 0);
    CHECK("strpbrk empty set", strpbrk("abc", "") == 0);
}

static void copies(void)
{
    char d[16];
    size_t r;
    int i, untouched;

    /* Each part first fills d with '.', so the byte after the expected output shows whether
       anything more was written. */
    memset(d, '.', 16);
    CHECK("strcpy returns dst", strcpy(d, "abc") == d);
    CHECK("strcpy with terminator", memcmp(d, "abc\0.", 5) == 0);

    memset(d, '.', 16);
    CHECK("strncpy returns dst", strncpy(d, "ab", 6) == d);
    /* strncpy pads with zeros up to n = 6 and writes nothing past index 5. */
    CHECK("strncpy fills zeros up to n", memcmp(d, "ab\0\0\0\0.", 7) == 0);
    memset(d, '.', 16);
    strncpy(d, "abc", 3);
    CHECK("strncpy n = length: no terminator", memcmp(d, "abc.", 4) == 0);
    memset(d, '.', 16);
    strncpy(d, "abcdef", 2);
    CHECK("strncpy n < length", memcmp(d, "ab.", 3) == 0);
    /* n 0 writes nothing, so d still holds the 'a' from the call before. */
    strncpy(d, "xyz", 0);
    CHECK("strncpy n 0", d[0] == 'a');

    memset(d, '.', 16);
    strcpy(d, "ab");
    CHECK("strcat returns dst", strcat(d, "cd") == d);
    CHECK("strcat", memcmp(d, "abcd\0.", 6) == 0);
    strcat(d, "");
    CHECK_STR("strcat empty", d, "abcd");

    memset(d, '.', 16);
    strcpy(d, "ab");
    CHECK("strncat returns dst", strncat(d, "cdef", 2) == d);
    CHECK("strncat n < length: n bytes and a terminator", memcmp(d, "abcd\0.", 6) == 0);
    strncat(d, "xy", 5);
    CHECK("strncat n > length", memcmp(d, "abcdxy\0.", 8) == 0);
    strncat(d, "zz", 0);
    CHECK("strncat n 0: only a terminator", memcmp(d, "abcdxy\0.", 8) == 0);

    memset(d, '.', 16);
    /* strlcpy returns the length of src, 5, whatever fits; size 3 leaves room for two bytes and a
       terminator. */
    r = strlcpy(d, "hello", 3);
    CHECK("strlcpy size 3", r == 5 && memcmp(d, "he\0.", 4) == 0);
    memset(d, '.', 16);
    r = strlcpy(d, "hello", 0);
    CHECK("strlcpy size 0 writes nothing", r == 5 && d[0] == '.');
    r = strlcpy(d, "hello", 6);
    CHECK("strlcpy fits exactly", r == 5 && memcmp(d, "hello\0.", 7) == 0);
    /* An empty src writes only a terminator; d[1] keeps the 'e' of "hello". */
    r = strlcpy(d, "", 4);
    CHECK("strlcpy empty", r == 0 && d[0] == 0 && d[1] == 'e');

    memset(d, '.', 16);
    /* There is no terminator in the first 8 bytes of d, so nothing is appended and the result is
       size + strlen(src) = 8 + 3. */
    r = strlcat(d, "xyz", 8);
    CHECK("strlcat: no terminator within size", r == 8 + 3 && d[7] == '.' && d[8] == '.');
    strcpy(d, "ab");
    r = strlcat(d, "cdef", 16);
    CHECK("strlcat all of src", r == 6 && memcmp(d, "abcdef\0.", 8) == 0);
    strcpy(d, "ab");
    /* Bytes 3..15 become '.' again, after "ab" and its terminator. */
    memset(d + 3, '.', 13);
    /* Size 5 leaves room for two of the four bytes, giving "abcd" and a terminator; the result is
       2 + 4 = 6, the length it tried to make. */
    r = strlcat(d, "cdef", 5);
    CHECK("strlcat up to size - 1", r == 6 && memcmp(d, "abcd\0.", 6) == 0);
    /* d is already 4 bytes long in a size of 5: nothing fits, and 4 + 2 = 6 is returned. */
    r = strlcat(d, "xy", 5);
    CHECK("strlcat full buffer", r == 6 && memcmp(d, "abcd\0.", 6) == 0);
    /* With size 0 no byte of d is examined, so its length counts as 0 and only strlen("xy") = 2 is
       returned. */
    r = strlcat(d, "xy", 0);
    CHECK("strlcat size 0", r == 2 && d[0] == 'a');
    strcpy(d, "ab");
    /* "ab" and its terminator fill a size of 3; 2 + 2 = 4 is returned and d is unchanged. */
    r = strlcat(d, "cd", 3);
    CHECK("strlcat: terminator at the last byte", r == 4 && memcmp(d, "ab\0", 3) == 0);

    /* Bytes 8..15 were last set by the memset before the size-5 strlcat, and each call since then
       is limited to bytes below index 8. */
    untouched = 1;
    for (i = 8; i < 16; i++)
        untouched &= d[i] == '.';
    CHECK("nothing written past what was asked", untouched);
}

static void tokens(void)
{
    char s[16], t[16], *p, *tok;
    static const char *const want[] = { "", "a", "", "b" };
    unsigned int i;

    /* Unlike strtok_r below, this strtok is expected to return empty tokens: one for the leading
       comma and one between the adjacent commas, so the tokens are "", "a", "" and "b". */
    strcpy(s, ",a,,b");
    CHECK("strtok ',a,,b': empty token first", (tok = strtok(s, ",")) == s && *tok == 0);
    for (i = 1; i < COUNT(want); i++)
        CHECK_STR("strtok ',a,,b': next token", strtok(0, ","), want[i]);
    CHECK("then null", strtok(0, ",") == 0);
    CHECK("and null again", strtok(0, ",") == 0);

    strcpy(s, "");
    /* The empty string yields one empty token, at s itself, before the null. */
    CHECK("strtok empty string: once", strtok(s, ",") == s);
    CHECK("strtok empty string: then null", strtok(0, ",") == 0);

    /* One cursor for everyone: a new string replaces the old one. */
    strcpy(s, "1 2 3");
    strcpy(t, "x;y");
    /* The call with t moves the single cursor to t, so the next call with null goes on in t, not
       in s. */
    CHECK_STR("strtok s", strtok(s, " "), "1");
    CHECK_STR("strtok t", strtok(t, ";"), "x");
    CHECK_STR("the cursor follows t", strtok(0, " ;"), "y");
    CHECK("t is used up", strtok(0, " ") == 0);
    /* strtok wrote a terminator only after "1", so the rest of s still reads "2 3". */
    CHECK_STR("s was left as split", s + 2, "2 3");

    strcpy(s, "a:b;c");
    /* The first call splits at ';' only, so "a:b" is one token; the next starts at "c" and finds
       no ':'. */
    CHECK_STR("strtok delimiters vary by call", strtok(s, ";"), "a:b");
    CHECK_STR("strtok last token", strtok(0, ":"), "c");

    strcpy(s, "a,b;;c");
    p = s;
    /* strsep replaces the ',' with a terminator and moves p past it, to s + 2. */
    CHECK("strsep first", strsep(&p, ",;") == s && p == s + 2 && strcmp(s, "a") == 0);
    CHECK_STR("strsep second", strsep(&p, ",;"), "b");
    /* The adjacent ';' bytes at s + 3 and s + 4 give an empty token between them; "c" then starts
       at s + 5 and, with no delimiter after it, p becomes null. */
    CHECK_STR("strsep empty between adjacent delimiters", strsep(&p, ",;"), "");
    tok = strsep(&p, ",;");
    CHECK("strsep last: cursor null", tok == s + 5 && strcmp(tok, "c") == 0 && p == 0);
    CHECK("strsep on a null cursor", strsep(&p, ",") == 0 && p == 0);
    strcpy(s, "abc");
    p = s;
    /* An empty delimiter set matches nothing, so the whole string is one token and p becomes null. */
    CHECK("strsep no delimiter: the whole string", strsep(&p, "") == s && p == 0);
}

static void copies_to_the_end(void)
{
    /* Each want holds the n bytes stpncpy must write followed by the '.' just past them; end is
       the offset of the returned pointer, the first padding zero when src is shorter than n,
       otherwise n. */
    static const struct { const char *src; size_t n; const char *want; int end; } cases[] = {
        { "ab", 5, "ab\0\0\0.", 2 },           /* zeros up to n; the end is the first of them */
        { "abc", 3, "abc.", 3 },               /* n = length: no terminator, the end is dst + n */
        { "abcdef", 2, "ab.", 2 },
        { "", 2, "\0\0.", 0 },
        { "xyz", 0, ".", 0 },
    };
    char d[16];
    unsigned int i;
    memset(d, '.', 16);
    CHECK("stpcpy returns the terminator", stpcpy(d, "abc") == d + 3 && memcmp(d, "abc\0.", 5) == 0);
    /* d still holds "abc" from the call before; only d[0] may change, so d[1] is still 'b'. */
    CHECK("stpcpy of an empty string", stpcpy(d, "") == d && d[0] == 0 && d[1] == 'b');
    /* The inner call returns d + 2, where the outer one appends "cd". */
    CHECK("stpcpy chained", stpcpy(stpcpy(d, "ab"), "cd") == d + 4 && strcmp(d, "abcd") == 0);
    for (i = 0; i < COUNT(cases); i++) {
        /* k is the byte after the n + 1 compared ones, or index 4 when that is larger: n 5 checks
           d[6], n 0 checks d[4]. */
        size_t k = cases[i].n + 1 > 4 ? cases[i].n + 1 : 4;
        memset(d, '.', 16);
        CHECK_INT("stpncpy: where it ends", stpncpy(d, cases[i].src, cases[i].n) - d, cases[i].end);
        CHECK("stpncpy: exactly n bytes", memcmp(d, cases[i].want, cases[i].n + 1) == 0 && d[k] == '.');
    }
}

static void reentrant_tokens(void)
{
    /* Unlike strtok above, strtok_r is expected to skip delimiters before, between and after
       tokens. Slots of want not listed are null, so the first null marks where the tokens run out. */
    static const struct { const char *text, *delims, *want[4]; } cases[] = {
        { ",a,,b,", ",", { "a", "b" } },       /* delimiters before, between and after are skipped */
        { "a b\tc", " \t", { "a", "b", "c" } },
        { "abc", "", { "abc" } },
        { "", ",", { 0 } },
        { ",,,", ",", { 0 } },
    };
    char s[16], t[16], *p, *q, *tok;
    unsigned int i, j;
    for (i = 0; i < COUNT(cases); i++) {
        int same = 1;
        strcpy(s, cases[i].text);
        /* p starts null; the first call passes s, later ones pass null and go on from p. */
        p = 0;
        for (j = 0; j < 4; j++) {
            tok = strtok_r(j == 0 ? s : 0, cases[i].delims, &p);
            same &= cases[i].want[j] ? tok && strcmp(tok, cases[i].want[j]) == 0 : tok == 0;
            if (!tok)
                break;
        }
        CHECK(cases[i].text, same);
        /* Once the tokens run out another call is still null, and p is left pointing at an empty
           string, not null. */
        CHECK("and stays at the end", strtok_r(0, cases[i].delims, &p) == 0 && p && *p == 0);
    }
    /* each caller's place is its own, and it points at the rest */
    strcpy(s, "1 2 3");
    strcpy(t, "x;y");
    CHECK_STR("strtok_r s", strtok_r(s, " ", &p), "1");
    CHECK_STR("strtok_r t", strtok_r(t, ";", &q), "x");
    /* After the first token p points just past the delimiter it replaced, at "2 3"; q is separate,
       so splitting t does not move p. */
    CHECK_STR("the place is after the delimiter", p, "2 3");
    CHECK_STR("s goes on where it was", strtok_r(0, " ", &p), "2");
    CHECK_STR("t too", strtok_r(0, ";", &q), "y");
    CHECK_STR("s's last", strtok_r(0, " ", &p), "3");
    /* strcpy returns s, so the fresh "a:b;c" is split at ';' alone, making "a:b" one token; ':'
       then finds none in "c". */
    CHECK("the delimiters vary by call", strtok_r(strcpy(s, "a:b;c"), ";", &p) == s && strcmp(s, "a:b") == 0);
    CHECK_STR("...", strtok_r(0, ":", &p), "c");
    p = 0;
    /* With a null string and a null place there is nothing to go on from. */
    CHECK("a null place gives no token", strtok_r(0, ",", &p) == 0);
}

static void caseless_search(void)
{
    /* Here an empty needle is found at the start, unlike memmem and strstr above. "aaAB" matches
       "aab" from offset 1; '@' and '`' differ by 0x20, as a letter's two cases do in ASCII, yet
       are not folded. */
    static const struct { const char *hay, *needle; int at; } cases[] = {
        { "Hello World", "WORLD", 6 },
        { "Hello World", "o w", 4 },
        { "aaAB", "aab", 1 },
        { "abc", "", 0 },                     /* an empty needle is at the start */
        { "", "", 0 },
        { "abc", "abcd", -1 },
        { "ab", "b\xe9", -1 },
        { "x\xe9T\xc9", "\xc9t\xe9", 1 },     /* Latin-1 letters fold too */
        { "[x]", "[X", 0 },
        { "@", "`", -1 },                     /* not letters: no folding */
    };
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        char *r = strcasestr(cases[i].hay, cases[i].needle);
        /* A null result maps to -1, so found and absent cases compare as one int. */
        CHECK_INT(cases[i].needle, r ? r - cases[i].hay : -1, cases[i].at);
    }
}

static void version_order(void)
{
    /* chains, each name less than the next */
    static const char *const order[] = {
        "000", "00", "01", "010", "09", "0", "1", "9", "10", 0,
        "a", "a0", "a1", "a1.9", "a1.10", "a1.10a", "a2", "a19", "a100", "b", 0,
        "1.01", "1.012", "1.09", "1.1", "1.2", 0,
        "x-1.0.0", "x-1.0.1", "x-1.0.10", "x1", "xa",
    };
    static const struct { const char *a, *b; int sign; } pairs[] = {
        { "", "", 0 }, { "abc", "abc", 0 }, { "a12", "a12", 0 },
        { "a", "", 1 }, { "item#99", "item#100", -1 }, { "abc", "abd", -1 },
        { "\xff", "a", 1 },                   /* bytes as unsigned */
        { "1", "01", 1 },                     /* an integer after a fraction */
        { "0a", "00a", 1 }, { "a0", "a00", 1 }, { "0.5", "00", 1 },
    };
    unsigned int i;
    /* Only neighbours within a chain are compared, each both ways; a null entry separates chains,
       so pairs that touch it are skipped and no order is claimed across chains. In the first chain
       names with leading zeros come before the rest, longer zero runs first: "000" before "00",
       "09" before "0". */
    for (i = 0; i + 1 < COUNT(order); i++) {
        if (!order[i] || !order[i + 1])
            continue;
        CHECK(order[i], strverscmp(order[i], order[i + 1]) < 0);
        CHECK(order[i + 1], strverscmp(order[i + 1], order[i]) > 0);
    }
    for (i = 0; i < COUNT(pairs); i++) {
        int r = strverscmp(pairs[i].a, pairs[i].b);
        /* Only the sign is checked: (r > 0) - (r < 0) gives -1, 0 or 1. */
        CHECK_INT(pairs[i].a, (r > 0) - (r < 0), pairs[i].sign);
    }
}

static void lowest_bits(void)
{
    /* The answer is the 1-based position of the lowest set bit, 0 for no bit: 12 is binary 1100,
       so 3; 0x10100 has bit 8 lowest, so 9; -1 has bit 0 set, so 1. */
    static const struct { long long v; int want; } cases[] = {
        { 0, 0 }, { 1, 1 }, { 2, 2 }, { 12, 3 }, { 0x80000000LL, 32 }, { -1, 1 }, { 0x10100, 9 },
        { 0x100000000LL, 33 }, { 0x8000000000000000ULL, 64 }, { 0x7fff000000000000LL, 49 }, { 0x300000000LL, 33 },
    };
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        /* ffs and ffsl are only asked where the answer lies in the low 32 bits; the casts may drop
           higher bits, but not the lowest set one. Cases such as 0x300000000, answer 33, go to
           ffsll alone. */
        if (cases[i].want <= 32) {
            CHECK_INT("ffs", ffs((int)cases[i].v), cases[i].want);
            CHECK_INT("ffsl", ffsl((long)cases[i].v), cases[i].want);
        }
        CHECK_INT("ffsll", ffsll(cases[i].v), cases[i].want);
    }
    /* 0x100000004 has bits 2 and 32 set; the lowest, bit 2, gives 3. */
    CHECK("ffsll of a word above a set low one", ffsll(0x100000004LL) == 3);
}

static void byte_order(void)
{
    static const unsigned char bytes[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    unsigned short h;
    unsigned int w;
    unsigned long long d;
    char *room;
    /* The same bytes 1..8 are read as 16-, 32- and 64-bit values, so on a little-endian machine w
       is 0x04030201 and each conversion below has a fixed expected number. */
    memcpy(&h, bytes, 2);
    memcpy(&w, bytes, 4);
    memcpy(&d, bytes, 8);
    CHECK("little-endian", BYTE_ORDER == LITTLE_ENDIAN && __BYTE_ORDER == __LITTLE_ENDIAN && w == 0x04030201);
    CHECK("the three orders differ", LITTLE_ENDIAN != BIG_ENDIAN && PDP_ENDIAN != BIG_ENDIAN &&
          PDP_ENDIAN != LITTLE_ENDIAN && __BIG_ENDIAN == BIG_ENDIAN && __PDP_ENDIAN == PDP_ENDIAN);
    /* From little-endian is the identity here and from big-endian swaps: h holds 0x0201 and
       be16toh gives 0x0102. */
    CHECK("from little-endian: as it is", le16toh(h) == 0x0201 && le32toh(w) == 0x04030201 && le64toh(d) == 0x0807060504030201ULL);
    CHECK("from big-endian: reversed", be16toh(h) == 0x0102 && be32toh(w) == 0x01020304 && be64toh(d) == 0x0102030405060708ULL);
    CHECK("to little-endian", htole16(0x0201) == h && htole32(0x04030201) == w && htole64(0x0807060504030201ULL) == d);
    CHECK("to big-endian", htobe16(0x0102) == h && htobe32(0x01020304) == w && htobe64(0x0102030405060708ULL) == d);
    /* sizeof does not evaluate its operand; it shows only that each result has its width's size. */
    CHECK("in the width's type", sizeof htole16(0) == 2 && sizeof le32toh(0) == 4 && sizeof htobe64(0) == 8);
    CHECK("bswap", bswap_16(0x1234) == 0x3412 && bswap_32(0x12345678) == 0x78563412 &&
          bswap_64(0x0102030405060708ULL) == 0x0807060504030201ULL);
    room = alloca(100);
    memset(room, 'a', 100);
    /* The check expects room to lie below h and less than 4096 bytes away, with all 100 bytes
       writable. */
    CHECK("alloca: room in the frame", room != 0 && room[99] == 'a' && (char *)&h - room < 4096 && room < (char *)&h);
}

static void duplicates(void)
{
    static const char text[] = "abcdefghijklmnopqrstuvwxyz";
    char *p;
    p = strdup("hello");
    CHECK_STR("strdup", p, "hello");
    CHECK("strdup: a new block", p != 0 && p != (char *)"hello");
    p = strdup(text + 11);                     /* 15 characters: 16 bytes */
    /* By the expected values, a copy of 16 bytes, terminator included, takes a block of 32, and
       one of 17 bytes a block of 48. */
    CHECK_INT("strdup of 15: a block of 32", p ? BLOCK_BYTES(p) : 0, 32);
    p = strdup(text + 10);                     /* 16 characters: 17 bytes */
    CHECK_INT("strdup of 16: a block of 48", p ? BLOCK_BYTES(p) : 0, 48);
    p = strdup("");
    CHECK("strdup empty", p != 0 && *p == 0);

    p = strndup("abc", 10);
    CHECK_STR("strndup n > length", p, "abc");
    p = strndup("abcdef", 2);
    CHECK_STR("strndup n < length", p, "ab");
    p = strndup("abc", 0);
    CHECK_STR("strndup n 0", p, "");
    p = strndup(text, 15);
    CHECK_INT("strndup of 15: a block of 32", p ? BLOCK_BYTES(p) : 0, 32);
    p = strndup(text, 16);
    CHECK_INT("strndup of 16: a block of 48", p ? BLOCK_BYTES(p) : 0, 48);
    CHECK_STR("... holding the 16", p, "abcdefghijklmnop");
    /* text + 10 has 16 characters, fewer than n, so the copy and its block match strdup's of the
       same 16. */
    p = strndup(text + 10, 40);
    CHECK_INT("strndup of 16 with a larger n: 48", p ? BLOCK_BYTES(p) : 0, 48);
    {
        /* n bytes without a terminator, right before an unmapped page */
        unsigned char *edge = page_edge();
        CHECK("an unmapped page", edge != 0);
        if (edge) {
            /* The five letters fill the last bytes of the page with no terminator after them;
               strndup must read only n bytes and add the terminator in its own block. */
            memcpy(edge - 5, "vwxyz", 5);
            CHECK_STR("strndup reads no more than n bytes", strndup((char *)edge - 5, 5), "vwxyz");
            CHECK_STR("strndup of part of them", strndup((char *)edge - 5, 3), "vwx");
        }
    }
}

/* No memory left at all: strdup and strndup fail. */
static void out_of_memory(void)
{
    unsigned long size;
    /* Maps read-only anonymous areas, starting at 1 GiB and halving the size when a mapping fails,
       down to page_size, until no size fits; the mappings are kept, and the null results expected
       below depend on that. */
    for (size = 1ul << 30; size >= page_size; size >>= 1)
        while (mmap(0, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) != MAP_FAILED) {
        }
    CHECK("strdup fails", strdup("abc") == 0);
    CHECK("strndup fails", strndup("abc", 2) == 0);
}

int main(void)
{
    /* duplicates reads block sizes and out_of_memory uses up the address space, so both run
       through check_in_child, as do the two tests that read up to inaccessible pages; the rest run
       in this process, in order. */
    check_in_child("strdup and strndup", duplicates);
    check_in_child("out of memory", out_of_memory);
    check_in_child("strings at unmapped pages", page_edges);
    check_in_child("strings after unmapped pages", start_edges);
    memory_blocks();
    search();
    word_paths();
    long_search();
    worst_search();
    lengths();
    comparisons();
    caseless();
    characters();
    copies();
    tokens();
    copies_to_the_end();
    reentrant_tokens();
    caseless_search();
    version_order();
    lowest_bits();
    byte_order();
    /* check_done's value becomes the exit status. */
    return check_done("string");
}
