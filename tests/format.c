/* The formatter and its buffer front ends: storing and counting, integers,
   pointers, text, width and precision, malformed directives, size ranks,
   %n, 64-bit values, and asprintf's exact allocation. */
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include "check.h"

#define GUARD 0x5a

static char buf[128];

static void guard(void) { memset(buf, GUARD, sizeof buf); }

/* Bytes from..sizeof buf of buf still hold the guard. */
static int untouched(unsigned int from)
{
    unsigned int i;
    for (i = from; i < sizeof buf; i++)
        if ((unsigned char)buf[i] != GUARD)
            return 0;
    return 1;
}

/* The cases of the cutting test: grouping, prefixes, fills, text. */
static int cut(unsigned int which, char *out, unsigned int size)
{
    switch (which) {
    case 0: return snprintf(out, size, "<%'+#020llx|%-'9lld|% .7o>", 0x123456789abcULL, -98765432109LL, 511);
    case 1: return snprintf(out, size, "%#'.12llX..%'-+30lld|", 0xabcdef12345ULL, -1LL);
    case 2: return snprintf(out, size, "%s|%8.3s|%-6c|%05c", "string", "xyz", 'z', 'y');
    default: return snprintf(out, size, "%*p%-12P|%'d", 14, (void *)0x8badf00d, (void *)0xbeef, -1234567);
    }
}

/* Output that is cut by size, and the count that goes on regardless. */
static void storing(void)
{
    static const struct {
        const char *format;
        int arg;
        unsigned int size;
        const char *holds;          /* up to and including the first NUL */
        unsigned int holds_len;
        int result;
    } t[] = {
        { "ab%dcd", 123, 1, "", 1, 7 },
        { "ab%dcd", 123, 5, "ab12", 5, 7 },
        { "ab%dcd", 123, 7, "ab123c", 7, 7 },
        { "ab%dcd", 123, 8, "ab123cd", 8, 7 },
        { "[%5d]", 42, 5, "[   ", 5, 7 },
        { "%'d", 1234567, 3, "1_", 3, 9 },
        { "%'d", 1234567, 6, "1_234", 6, 9 },          /* cut right after a group */
        { "%'x", 0x1234567, 5, "123_", 5, 8 },          /* cut right after a separator */
        { "%#x", 255, 3, "0x", 3, 4 },
        { "%#x", 255, 2, "0", 2, 4 },                  /* cut inside the prefix */
        { "%+#06x", 255, 5, "+0x0", 5, 6 },             /* inside the zero fill */
        { "%-6d|", 42, 4, "42 ", 4, 7 },
        { "%8d", -5, 4, "   ", 4, 8 },
        { "a%cb", 0, 100, "a\0b", 4, 3 },               /* a NUL character is output */
        { "abc%", 0, 100, "abc", 4, 3 },
        { "%s", 0, 4, "(nu", 4, 6 },
    };
    unsigned int i;
    int n = 0;
    for (i = 0; i < COUNT(t); i++) {
        int got;
        guard();
        got = snprintf(buf, t[i].size, t[i].format, t[i].arg);
        CHECK_INT(t[i].format, got, t[i].result);
        CHECK(t[i].format, memcmp(buf, t[i].holds, t[i].holds_len) == 0 && untouched(t[i].holds_len));
    }
    /* every size keeps exactly the first size - 1 characters of the whole */
    for (i = 0; i < 4; i++) {
        char whole[128];
        unsigned int size;
        int len = cut(i, whole, sizeof whole);
        int ok = len > 20 && len < (int)sizeof whole;
        for (size = 0; ok && size <= (unsigned int)len + 1; size++) {
            guard();
            ok = cut(i, buf, size) == len && untouched(size);
            if (ok && size > 0)
                ok = memcmp(buf, whole, size - 1) == 0 && buf[size - 1] == 0;
        }
        CHECK("every size cuts the same text", ok);
    }
    /* size 0: nothing at all is stored, and the buffer may be null */
    guard();
    CHECK_INT("size 0 counts", snprintf(buf, 0, "abc%d", 12345), 8);
    CHECK("size 0 stores nothing", untouched(0));
    CHECK_INT("size 0 with a null buffer", snprintf(0, 0, "abc%d", 12345), 8);
    CHECK_INT("size 0 with a null buffer, strings", snprintf(0, 0, "%s%s", "four", "five"), 8);
    /* %n counts what was dropped too */
    guard();
    CHECK_INT("hello%n into 3", snprintf(buf, 3, "hello%n", &n), 5);
    CHECK_INT("hello%n stores 5", n, 5);
    CHECK("hello%n holds he", memcmp(buf, "he", 3) == 0 && untouched(3));
    /* a huge field is counted in full, and only what fits is written */
    guard();
    CHECK_INT("width 2000000000 counted", snprintf(buf, 8, "%2000000000d", 7), 2000000000);
    CHECK("width 2000000000 stores 7 spaces", memcmp(buf, "       ", 8) == 0 && untouched(8));
    guard();
    CHECK_INT("precision 100000 counted", snprintf(buf, 4, "%.100000d", 7), 100000);
    CHECK("precision 100000 stores zeros", memcmp(buf, "000", 4) == 0 && untouched(4));
}

/* One int-sized argument, printed in full. */
static void integers(void)
{
    static const struct { const char *format; unsigned int arg; const char *want; } t[] = {
        { "%d", 0, "0" },
        { "%.0d", 0, "0" },
        { "%5.0d", 0, "    0" },
        { "%x", 0, "0" },
        { "%#x", 0, "0x0" },
        { "%#.0x", 0, "0x0" },
        { "%#o", 0, "0" },
        { "%#o", 8, "010" },
        { "%o", 8, "10" },
        { "%#.5o", 8, "00010" },
        { "%#o", 0xffffffff, "037777777777" },
        { "%+u", 5, "+5" },
        { "% x", 255, " ff" },
        { "%+ d", 5, "+5" },
        { "% +d", 5, "+5" },
        { "% d", 0, " 0" },
        { "%+d", 0, "+0" },
        { "% 05d", (unsigned int)-3, "-0003" },
        { "% 5d", 42, "   42" },
        { "%+5u", 7, "   +7" },
        { "%#+x", 10, "+0xa" },
        { "%05.3d", 1, "00001" },
        { "%-05d", 42, "42   " },
        { "%-+5d|", 3, "+3   |" },
        { "%05d", (unsigned int)-42, "-0042" },
        { "%08d", (unsigned int)-1, "-0000001" },
        { "%+08.3x", 10, "+000000a" },
        { "%#05x", 255, "0x0ff" },
        { "%-#8x|", 255, "0xff    |" },
        { "%#X", 255, "0XFF" },
        { "%X", 0xabcdef, "ABCDEF" },
        { "%i", (unsigned int)-1, "-1" },
        { "%u", (unsigned int)-1, "4294967295" },
        { "%d", 0x80000000, "-2147483648" },
        { "%d", 0x7fffffff, "2147483647" },
        { "%'d", 1234567, "1_234_567" },
        { "%'d", 123, "123" },
        { "%'d", 1234, "1_234" },
        { "%'d", (unsigned int)-1234567, "-1_234_567" },
        { "%'u", 0xffffffff, "4_294_967_295" },
        { "%'x", 0x1234567, "123_4567" },
        { "%'#x", 0xdeadbeef, "0xdead_beef" },
        { "%'.6d", 5, "000_005" },
        { "%'010d", 1234, "000001_234" },
        { "%'08x", 0x12345, "001_2345" },
        { "%'o", 012345670, "12_345_670" },
        { "%p", 0, "0x00000000" },
        { "%P", 0x804a000, "0X0804A000" },
        { "%.2p", 0x1234, "0x00001234" },
        { "%020p", 0x1234, "0x000000000000001234" },
        { "%'p", 0x804a000, "0x0804_a000" },
        { "%+p", 1, "+0x00000001" },
        { "%12p", 255, "  0x000000ff" },
        { "%-12p|", 255, "0x000000ff  |" },
        { "%hhp", 0x1234, "0x00001234" },
        { "%hhd", 0x1280, "-128" },
        { "%hhu", 0x1280, "128" },
        { "%hu", 0x12348000, "32768" },
        { "%hd", 0x12348000, "-32768" },
        { "%hhx", 0x1ff, "ff" },
        { "%lhd", 0x18000, "98304" },
        { "%hld", 0x18000, "98304" },
        { "%hhhd", 0x1ff, "-1" },                       /* three h clamp to char */
        { "%hhhhhhx", 0x1ff, "ff" },
        { "%hlhd", 0x18000, "-32768" },                 /* h, l, h: short */
        { "%ld", (unsigned int)-7, "-7" },
        { "%zd", (unsigned int)-7, "-7" },
        { "%td", (unsigned int)-7, "-7" },
        { "%jhd", (unsigned int)-7, "-7" },             /* j then h: long */
        { "%hlld", (unsigned int)-7, "-7" },            /* h, l, l: long */
    };
    unsigned int i;
    for (i = 0; i < COUNT(t); i++) {
        guard();
        CHECK_INT(t[i].format, snprintf(buf, sizeof buf, t[i].format, t[i].arg), strlen(t[i].want));
        CHECK_STR(t[i].format, buf, t[i].want);
    }
}

/* 64-bit arguments, and ranks that end at 64 bits. */
static void wide(void)
{
    static const struct { const char *format; unsigned long long arg; const char *want; } t[] = {
        { "%lld", 0x8000000000000000ULL, "-9223372036854775808" },
        { "%lld", 0x7fffffffffffffffULL, "9223372036854775807" },
        { "%llu", 0xffffffffffffffffULL, "18446744073709551615" },
        { "%lld", 0xffffffffffffffffULL, "-1" },
        { "%llu", 0xffffffffULL, "4294967295" },
        { "%llu", 0x100000000ULL, "4294967296" },
        { "%lld", 0xffffffff00000000ULL, "-4294967296" },
        { "%llx", 0x123456789abcdef0ULL, "123456789abcdef0" },
        { "%llX", 0xfedcba9876543210ULL, "FEDCBA9876543210" },
        { "%#llo", 0xffffffffffffffffULL, "01777777777777777777777" },
        { "%'llu", 1234567890123ULL, "1_234_567_890_123" },
        { "%'llx", 0x123456789abcdefULL, "123_4567_89ab_cdef" },
        { "%.20llx", 0x123456789ULL, "00000000000123456789" },
        { "%24llu", 0x100000000ULL, "              4294967296" },
        { "%-+12lld|", 0x100000000ULL, "+4294967296 |" },
        { "%Lu", 0x100000000ULL, "4294967296" },
        { "%qu", 0x100000000ULL, "4294967296" },
        { "%jd", 0xfffffffeffffffffULL, "-4294967297" },
        { "%hjd", 0x100000000ULL, "4294967296" },       /* j sets 64 bits outright */
        { "%lllu", 0x100000000ULL, "4294967296" },      /* three l clamp to 64 bits */
        { "%Llx", 0x100000000ULL, "100000000" },
        { "%lLhx", 0x100000000ULL, "100000000" },       /* 1 + 2 - 1 = 64 bits */
    };
    unsigned int i;
    for (i = 0; i < COUNT(t); i++) {
        guard();
        CHECK_INT(t[i].format, snprintf(buf, sizeof buf, t[i].format, t[i].arg), strlen(t[i].want));
        CHECK_STR(t[i].format, buf, t[i].want);
    }
    /* a 64-bit number cut inside its digits */
    guard();
    CHECK_INT("%llu into 6", snprintf(buf, 6, "%llu", 0xffffffffffffffffULL), 20);
    CHECK("%llu into 6 holds 18446", memcmp(buf, "18446", 6) == 0 && untouched(6));
    /* a 64-bit argument takes two words, and the next one follows them */
    guard();
    snprintf(buf, sizeof buf, "%lld|%d|%llx", -2LL, 5, 0xabcdef012345ULL);
    CHECK_STR("64-bit arguments in sequence", buf, "-2|5|abcdef012345");
}

/* Up to three int arguments: '*', characters and malformed directives. */
static void directives(void)
{
    static const struct { const char *format; int a, b, c; const char *want; } t[] = {
        { "%*d", -5, 42, 0, "42   " },
        { "%.*d", -3, 4, 0, "4" },
        { "%0*d", -6, 5, 0, "5     " },
        { "%*5d", 2, 42, 0, "                       42" },
        { "%5*d", 2, 42, 0, "42" },
        { "%*.*d", 6, 3, 7, "   007" },                  /* width first, then precision */
        { "%-*d|%d", 3, 1, 2, "1  |2" },
        { "%*d", (int)0x80000000, 42, 0, "42" },        /* a width with no positive negation */
        { "%c", 'A', 0, 0, "A" },
        { "%05c", 'A', 0, 0, "0000A" },
        { "%5.0c", 'A', 0, 0, "     " },
        { "%-3c|", 'x', 0, 0, "x  |" },
        { "%.0c|", 'x', 0, 0, "|" },
        { "%c", 0x141, 0, 0, "A" },                      /* the low 8 bits */
        { "%llc%d", 'q', 9, 0, "q9" },                    /* c ignores the size rank */
        { "%%", 0, 0, 0, "%" },
        { "%5%", 0, 0, 0, "%" },
        { "%-05%%d", 7, 0, 0, "%7" },                    /* takes no argument */
        { "%f", 0, 0, 0, "f" },
        { "%3$d", 0, 0, 0, "$d" },
        { "%5-d", 0, 0, 0, "-d" },
        { "%5 d", 0, 0, 0, " d" },                        /* flags only right after % */
        { "%.3.2d", 0, 0, 0, ".2d" },
        { "%l5d", 0, 0, 0, "5d" },
        { "%y%d", 3, 0, 0, "y3" },
        { "ab%l", 0, 0, 0, "ab" },
        { "ab%-5", 0, 0, 0, "ab" },
        { "ab%.", 0, 0, 0, "ab" },
    };
    unsigned int i;
    for (i = 0; i < COUNT(t); i++) {
        guard();
        CHECK_INT(t[i].format, snprintf(buf, sizeof buf, t[i].format, t[i].a, t[i].b, t[i].c),
                  strlen(t[i].want));
        CHECK_STR(t[i].format, buf, t[i].want);
    }
}

static void text(void)
{
    static const struct { const char *format; const char *arg; const char *want; } t[] = {
        { "%s", 0, "(null)" },
        { "%.3s", 0, "(nu" },
        { "%8s", 0, "  (null)" },
        { "%07s", "hi", "00000hi" },
        { "%-07s|", "hi", "hi     |" },
        { "%-4s|", "ab", "ab  |" },
        { "%3s", "abcdef", "abcdef" },
        { "%.0s|", "abc", "|" },
        { "%5.2s|", "abc", "   ab|" },
        { "%s", "", "" },
        { "%+ #'s", "x", "x" },
    };
    unsigned int i;
    char *page;
    for (i = 0; i < COUNT(t); i++) {
        guard();
        CHECK_INT(t[i].format, snprintf(buf, sizeof buf, t[i].format, t[i].arg), strlen(t[i].want));
        CHECK_STR(t[i].format, buf, t[i].want);
    }
    guard();
    snprintf(buf, sizeof buf, "%-*.*s|", 5, 2, "abcdef");
    CHECK_STR("* width and precision of a string", buf, "ab   |");
    guard();
    snprintf(buf, sizeof buf, "%.*s|%.*c", -2, "abc", -1, 'd');
    CHECK_STR("a negative * precision is none", buf, "abc|d");
    /* the scan for the NUL stops at the precision: three bytes at the very
       end of a page followed by an inaccessible one */
    page = mmap(0, 8192, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (CHECK("two pages", page != MAP_FAILED && mprotect(page + 4096, 4096, PROT_NONE) == 0)) {
        memcpy(page + 4093, "xyz", 3);
        guard();
        CHECK_INT("%.3s at a page's end", snprintf(buf, sizeof buf, "%.3s", page + 4093), 3);
        CHECK_STR("%.3s at a page's end", buf, "xyz");
    }
}

/* %n stores with the width of its rank and leaves the rest alone. */
static void counts(void)
{
    static const struct {
        const char *format;
        int result;
        unsigned int bytes;
        unsigned long long want;
    } t[] = {
        { "%300d%hhn", 300, 1, 300 & 0xff },
        { "%d%hhhn", 1, 1, 1 },                         /* three h: still one byte */
        { "%70000d%hn", 70000, 2, 70000 & 0xffff },
        { "%70000d%n", 70000, 4, 70000 },
        { "%70000d%ln", 70000, 4, 70000 },
        { "%70000d%zn", 70000, 4, 70000 },
        { "%70000d%lln", 70000, 8, 70000 },             /* the high word 0 */
        { "%70000d%jn", 70000, 8, 70000 },
        { "%70000d%qn", 70000, 8, 70000 },
        { "%70000d%llln", 70000, 8, 70000 },
    };
    unsigned int i, j;
    unsigned char slot[12];
    for (i = 0; i < COUNT(t); i++) {
        unsigned long long got = 0;
        int kept = 1;
        memset(slot, 0xaa, sizeof slot);
        /* size 0: the count goes on with nothing stored */
        CHECK_INT(t[i].format, snprintf(0, 0, t[i].format, 1, slot), t[i].result);
        for (j = 0; j < t[i].bytes; j++)
            got |= (unsigned long long)slot[j] << (8 * j);
        for (j = t[i].bytes; j < sizeof slot; j++)
            kept = kept && slot[j] == 0xaa;
        CHECK_INT(t[i].format, got, t[i].want);
        CHECK(t[i].format, kept);
    }
    /* flags, width and precision do nothing to %n, and it outputs nothing */
    guard();
    CHECK_INT("%-+#'08.3n", snprintf(buf, sizeof buf, "ab%-+#'08.3nc", (int *)slot), 3);
    CHECK_STR("%-+#'08.3n output", buf, "abc");
    CHECK_INT("%-+#'08.3n stores 2", *(int *)slot, 2);
}

static int twice(char **a, char **b, const char *format, ...)
{
    va_list ap;
    int n, m;
    va_start(ap, format);
    n = vasprintf(a, format, ap);
    m = vasprintf(b, format, ap);
    va_end(ap);
    return n == m ? n : -2;
}

static int listed(char *out, unsigned int size, const char *format, ...)
{
    va_list ap;
    int n;
    va_start(ap, format);
    n = size == ~0u ? vsprintf(out, format, ap) : vsnprintf(out, size, format, ap);
    va_end(ap);
    return n;
}


static void front_ends(void)
{
    char *p = (char *)1, *q;
    guard();
    CHECK_INT("snprintf into 4", snprintf(buf, 4, "v=%d/%s", 123, "str"), 9);
    CHECK("snprintf into 4 holds v=1", memcmp(buf, "v=1", 4) == 0 && untouched(4));
    guard();
    CHECK_INT("sprintf", sprintf(buf, "v=%d/%s", 123, "str"), 9);
    CHECK("sprintf stores nine and a NUL", memcmp(buf, "v=123/str", 10) == 0 && untouched(10));
    guard();
    CHECK_INT("vsprintf", listed(buf, ~0u, "%s-%d", "ab", -1), 5);
    CHECK("vsprintf stores all", memcmp(buf, "ab--1", 6) == 0 && untouched(6));
    guard();
    CHECK_INT("vsnprintf", listed(buf, 3, "%s-%d", "ab", -1), 5);
    CHECK("vsnprintf cuts", memcmp(buf, "ab", 3) == 0 && untouched(3));

    CHECK_INT("asprintf of nothing", asprintf(&p, ""), 0);
    CHECK("asprintf of nothing: a terminator", p != 0 && p != (char *)1 && p[0] == 0);
    free(p);
    CHECK_INT("asprintf of an empty string", asprintf(&p, "%s", ""), 0);
    CHECK("asprintf of an empty string: a terminator", p != 0 && p[0] == 0);
    free(p);
    CHECK_INT("asprintf v=%d/%s", asprintf(&p, "v=%d/%s", 123, "str"), 9);
    CHECK_STR("asprintf v=%d/%s", p, "v=123/str");
    free(p);
    /* exactly n + 1 bytes: a 15-character text takes the 32-byte block of a
       16-byte request, a 16-character one the 48-byte block of 17 */
    CHECK_INT("asprintf of 15", asprintf(&p, "%15d", 1), 15);
    CHECK_INT("asprintf of 15: 16 bytes asked", BLOCK_BYTES(p), 32);
    CHECK_INT("asprintf of 16", asprintf(&q, "%16d", 1), 16);
    CHECK_INT("asprintf of 16: 17 bytes asked", BLOCK_BYTES(q), 48);
    CHECK_STR("asprintf of 16 holds it", q, "               1");
    free(p);
    free(q);
    CHECK_INT("one list, two vasprintf calls", twice(&p, &q, "%d:%s:%llx", -9, "w", 0x123456789ULL), 14);
    CHECK_STR("first", p, "-9:w:123456789");
    CHECK_STR("second, the same", q, "-9:w:123456789");
    free(p);
    free(q);
}

/* A length past INT_MAX cannot be returned: -1 with EOVERFLOW, the buffer
   as the storing rule leaves it, nothing allocated. Each conversion costs
   what it stores, however wide or precise (an alarm ends a run that
   computes every place). */
static void past_int_max(void)
{
    char *p = (char *)1;
    alarm(60);
    errno = 0;
    guard();
    CHECK_INT("two widths of INT_MAX", snprintf(buf, 16, "%2147483647d%2147483647dXYZ", 1, 2), -1);
    CHECK_INT("two widths of INT_MAX: EOVERFLOW", errno, EOVERFLOW);
    CHECK("the buffer holds the first 15 and a NUL",
          memcmp(buf, "               ", 16) == 0 && untouched(16));
    CHECK_INT("exactly INT_MAX is a length", snprintf(buf, 10, "%2147483647d", 1), 2147483647);
    CHECK_STR("and its first nine are stored", buf, "         ");
    errno = 0;
    CHECK_INT("one more is not", snprintf(buf, 10, "x%2147483647d", 1), -1);
    CHECK("one more: EOVERFLOW, the buffer cut", errno == EOVERFLOW && memcmp(buf, "x        ", 10) == 0);
    CHECK_INT("precision INT_MAX", snprintf(buf, 10, "%.2147483647d", 7), 2147483647);
    CHECK_STR("precision INT_MAX: zeros", buf, "000000000");
    CHECK_INT("a grouped precision of 10^9", snprintf(buf, 10, "%'.1000000000x", 7), 1249999999);
    CHECK_STR("the leftmost group", buf, "0000_0000");
    CHECK_INT("a grouped precision past INT_MAX", snprintf(buf, 10, "%'.2147483647d", 7), -1);
    CHECK_INT("a 64-bit value with a large precision", snprintf(buf, 10, "%.999999999llu", 18446744073709551615ULL), 999999999);
    errno = 0;
    CHECK_INT("asprintf of too much", asprintf(&p, "%2147483647d%2147483647dXY", 1, 2), -1);
    CHECK("asprintf of too much: null, EOVERFLOW", p == 0 && errno == EOVERFLOW);
    p = (char *)1;
    CHECK_INT("asprintf of INT_MAX + 1", asprintf(&p, "%2147483647d%d", 1, 2), -1);
    CHECK("asprintf of INT_MAX + 1: null", p == 0);
    alarm(0);
}

/* The buffer's last byte and the format's terminator against an
   inaccessible page: no size near the output's length and no directive
   cut off by the end reaches past them. */
static void guarded(void)
{
    static const char *const formats[] = { "abc%", "%d%", "x%5.", "%'ll", "%s%%%c" };
    char whole[128], *out, *format;
    unsigned int which, size, i;
    for (which = 0; which < 4; which++) {
        int n = cut(which, whole, sizeof whole);
        for (size = 0; size <= (unsigned int)n + 1; size++) {
            out = check_guarded(size, 1);
            if (cut(which, out, size) != n || (size && (memcmp(out, whole, size - 1) != 0 || out[size - 1] != 0)))
                break;
        }
        CHECK_INT("every size up to the whole output, against the page", size, n + 2);
    }
    for (i = 0; i < COUNT(formats); i++) {
        format = check_guarded(strlen(formats[i]) + 1, 1);
        strcpy(format, formats[i]);
        CHECK(formats[i], snprintf(buf, sizeof buf, format, "s", 'c') >= 0);
    }
}

int main(void)
{
    storing();
    integers();
    wide();
    directives();
    text();
    counts();
    front_ends();
    past_int_max();
    guarded();
    return check_done("format");
}
