/* The scanner: white space and literals, integers and their widths, the
   stop reasons and the -1 rule, stores by size rank, %n, characters,
   strings and scansets, and suppression of every kind. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include "check.h"

#define UNTOUCHED (-99)
#define GUARD 0xaa

/* Integer conversions into int destinations; an entry that stays
   UNTOUCHED was not stored. */
static void integers(void)
{
    static const struct {
        const char *input, *format;
        int result;
        int want[7];
    } t[] = {
        { "", "%d", -1, { UNTOUCHED } },
        { " \t\n", "%d", -1, { UNTOUCHED } },
        { "x", "%d", 0, { UNTOUCHED } },
        { "", "x%d", 0, { UNTOUCHED } },              /* a literal at the end is a mismatch */
        { "", "", 0, { UNTOUCHED } },
        { "12 34", "%d%d", 2, { 12, 34, UNTOUCHED } },
        { "1", "%d%d", 1, { 1, UNTOUCHED } },
        { "5", "%*d%d", 1, { UNTOUCHED } },           /* the suppressed one counts */
        { "5 6", "%*d%d", 2, { 6, UNTOUCHED } },
        { "5", "%*5d", 1, { UNTOUCHED } },
        { "-", "%d", 1, { 0, UNTOUCHED } },           /* the sign alone converts */
        { "+", "%u", 1, { 0, UNTOUCHED } },
        { "0x", "%x", 1, { 0, UNTOUCHED } },          /* the prefix alone converts */
        { "0xg", "%i%n", 1, { 0, 2, UNTOUCHED } },
        { "12345", "%3d%d", 2, { 123, 45, UNTOUCHED } },
        { "-12345", "%2d%d", 2, { -1, 2345, UNTOUCHED } },   /* a width cuts after the sign */
        { "0x1f", "%1x%x", 1, { 0, UNTOUCHED } },     /* ... or inside a prefix */
        { "0x1f", "%2x%x", 2, { 0, 31, UNTOUCHED } },
        { "5", "%0d", 0, { UNTOUCHED } },             /* a bound of 0 consumes nothing */
        { "5", "%5*d", 0, { UNTOUCHED } },            /* '*' after the width is the conversion */
        { "1 2", "%d%y%d", 1, { 1, UNTOUCHED } },     /* an unknown conversion is a mismatch */
        { "0x1f", "%p", 1, { 31, UNTOUCHED } },
        { "017", "%P", 1, { 15, UNTOUCHED } },
        { "10 010 0x10 10 10 10", "%i%i%i%o%x%u", 6, { 10, 8, 16, 8, 16, 10, UNTOUCHED } },
        { "FF -0X1F", "%X%x", 2, { 255, -31, UNTOUCHED } },
        { "1-2", "%d%d", 2, { 1, -2, UNTOUCHED } },
        { "  +9", "%u", 1, { 9, UNTOUCHED } },
        { "4294967297", "%d", 1, { 1, UNTOUCHED } },  /* the low 32 bits */
        { "hello", "%n", 0, { 0, UNTOUCHED } },       /* %n does not count */
        { "abc", "abc%n", 0, { 3, UNTOUCHED } },
        { "  42", " %n%d%n", 1, { 2, 42, 4, UNTOUCHED } },
        { "  42", "%n%d", 1, { 0, 42, UNTOUCHED } },   /* %n skips no white space */
        { "12 ab", "%d x", 1, { 12, UNTOUCHED } },
        { "7", "%d  ", 1, { 7, UNTOUCHED } },
        { "7", "%d%%", 1, { 7, UNTOUCHED } },         /* %% at the end is a mismatch */
        { "7%8", "%d%%%d", 2, { 7, 8, UNTOUCHED } },
        { "7 %8", "%d%%%d", 1, { 7, UNTOUCHED } },    /* %% skips no white space */
        { "7 %8", "%d %%%d", 2, { 7, 8, UNTOUCHED } },
        { "7%8", "%d%5%%d", 2, { 7, 8, UNTOUCHED } },
        { "a", "%*c%d", 1, { UNTOUCHED } },
        { "1,2", "%d,%d", 2, { 1, 2, UNTOUCHED } },
        { "1;2", "%d,%d", 1, { 1, UNTOUCHED } },
        { "1,", "%d,%d", 1, { 1, UNTOUCHED } },
        { "x1", "x%", 0, { UNTOUCHED } },             /* the format ends inside a directive */
    };
    unsigned int i, j;
    for (i = 0; i < COUNT(t); i++) {
        int v[6] = { UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED };
        int want = 0;
        /* input and format end just before an inaccessible page */
        CHECK_INT(t[i].format, sscanf(check_at_page(t[i].input), check_at_page(t[i].format), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]),
                  t[i].result);
        /* the list of stored values ends at its first UNTOUCHED */
        for (j = 0; j < 6; j++) {
            want = want == UNTOUCHED ? UNTOUCHED : t[i].want[j];
            CHECK_INT(t[i].input, v[j], want);
        }
    }
}

/* Stores by size rank: exactly the bytes of the rank's width are written. */
static void ranks(void)
{
    static const struct {
        const char *input, *format;
        unsigned int bytes;
        unsigned long long want;
    } t[] = {
        { "-1", "%hhd", 1, 0xff },
        { "256", "%hhu", 1, 0 },
        { "-1", "%hhhd", 1, 0xff },                   /* clamped at char */
        { "65537", "%hd", 2, 1 },
        { "-2", "%hx", 2, 0xfffe },
        { "-1", "%d", 4, 0xffffffffULL },
        { "-1", "%hld", 4, 0xffffffffULL },           /* h and l cancel */
        { "-1", "%lhd", 4, 0xffffffffULL },
        { "-1", "%ld", 4, 0xffffffffULL },
        { "-1", "%zd", 4, 0xffffffffULL },
        { "-1", "%td", 4, 0xffffffffULL },
        { "-1", "%jhd", 4, 0xffffffffULL },           /* j sets 64 bits, h takes one step back */
        { "-1", "%lld", 8, 0xffffffffffffffffULL },
        { "-1", "%jd", 8, 0xffffffffffffffffULL },
        { "-1", "%Ld", 8, 0xffffffffffffffffULL },
        { "-1", "%qd", 8, 0xffffffffffffffffULL },
        { "-1", "%hjd", 8, 0xffffffffffffffffULL },
        { "-1", "%zld", 8, 0xffffffffffffffffULL },
        { "-1", "%lllu", 8, 0xffffffffffffffffULL },  /* clamped at 64 bits */
        { "0x123456789", "%lli", 8, 0x123456789ULL },
        { "0x123456789", "%llp", 4, 0x23456789 },     /* a pointer is 32 bits */
        { "0x123456789", "%hhp", 4, 0x23456789 },
        /* %n stores the count so far with the same widths */
        { "abcde", "abc%hhn", 1, 3 },
        { "abcde", "abc%hhhn", 1, 3 },
        { "abcde", "abc%hn", 2, 3 },
        { "abcde", "abc%n", 4, 3 },
        { "abcde", "abc%ln", 4, 3 },
        { "abcde", "abc%zn", 4, 3 },
        { "abcde", "abc%lln", 8, 3 },
        { "abcde", "abc%jn", 8, 3 },
        { "abcde", "abc%*n", 0, 0 },                  /* suppressed: no store */
    };
    unsigned int i, j;
    for (i = 0; i < COUNT(t); i++) {
        unsigned char b[12];
        unsigned long long got = 0;
        int ok = 1;
        memset(b, GUARD, sizeof b);
        sscanf(t[i].input, t[i].format, b);
        for (j = 0; j < t[i].bytes; j++)
            got |= (unsigned long long)b[j] << (8 * j);
        for (j = t[i].bytes; j < sizeof b; j++)
            ok &= b[j] == GUARD;
        CHECK_INT(t[i].format, got, t[i].want);
        CHECK(t[i].format, ok);
    }
    {
        unsigned char a, b, c, d;
        int n = sscanf("1.2.3.4", "%hhu.%hhu.%hhu.%hhu", &a, &b, &c, &d);
        CHECK_INT("dotted quad", n, 4);
        CHECK("dotted quad", a == 1 && b == 2 && c == 3 && d == 4);
        n = sscanf("256.1.1.1", "%hhu.%hhu.%hhu.%hhu", &a, &b, &c, &d);
        CHECK_INT("dotted quad above 255", n, 4);
        CHECK_INT("dotted quad above 255 keeps the low 8 bits", a, 0);
    }
}

/* Characters, strings and scansets, into two buffers that start full of
   the guard byte. `want` is what the first len bytes of each hold; the
   rest is the guard. A null want: nothing stored. */
static void text(void)
{
    static const struct {
        const char *input, *format;
        int result;
        const char *want1;
        unsigned int len1;
        const char *want2;
        unsigned int len2;
    } t[] = {
        { "  abc", "%s", 1, "abc", 4, 0, 0 },
        { "abc", "%2s", 1, "ab", 3, 0, 0 },
        { "abc def", "%s%s", 2, "abc", 4, "def", 4 },
        { "ab\x0b" "cd", "%s", 1, "ab", 3, 0, 0 },     /* any white-space byte ends it */
        { "", "%s", -1, 0, 0, 0, 0 },
        { "   ", "%s", -1, 0, 0, 0, 0 },
        { "abc", "%0s", -1, 0, 0, 0, 0 },              /* nothing copied: input ended */
        { "ab", "%3c", -1, "ab", 2, 0, 0 },            /* the copied bytes stay, no terminator */
        { "abc", "%c", 1, "a", 1, 0, 0 },
        { " abc", "%c", 1, " ", 1, 0, 0 },             /* no white space skipped */
        { "abcd", "%3c", 1, "abc", 3, 0, 0 },
        { "abc", "%0c", 1, 0, 0, 0, 0 },               /* a field of no bytes */
        { "", "%c", -1, 0, 0, 0, 0 },
        { "a b", "%c%c", 2, "a", 1, " ", 1 },
        { "]x", "%[]]", 1, "]", 2, 0, 0 },             /* a leading ']' is a member */
        { "x]y", "%[^]]", 1, "x", 2, 0, 0 },
        { "a-b", "%[a-]", 1, "a-", 3, 0, 0 },          /* so is a '-' before the ']' */
        { "-x", "%[-x]", 1, "-x", 3, 0, 0 },           /* and a leading '-' */
        { "abcx", "%[a-c]", 1, "abc", 4, 0, 0 },
        { "abc-d", "%[a-c-]", 1, "abc-", 5, 0, 0 },
        { "0123456789", "%[0-35-9]", 1, "0123", 5, 0, 0 },
        { "cba", "%[c-a]", 1, "c", 2, 0, 0 },          /* a reversed range adds nothing more */
        { "\xe9\xff\x7f", "%[\xe0-\xff]", 1, "\xe9\xff", 3, 0, 0 },
        { "xyz", "%[^y]", 1, "x", 2, 0, 0 },
        { "^a", "%[^^]", 0, 0, 0, 0, 0 },              /* a second '^' is a member */
        { "x^", "%[^^]", 1, "x", 2, 0, 0 },
        { "b", "%[a]", 0, 0, 0, 0, 0 },                /* no byte matched: mismatch */
        { "", "%[a]", -1, 0, 0, 0, 0 },                /* ... or input ended */
        { "", "%[^a]", -1, 0, 0, 0, 0 },
        { "abcdef", "%3[a-z]", 1, "abc", 4, 0, 0 },
        { "abc", "%0[a-z]", 0, 0, 0, 0, 0 },
        { "12abc", "%[0-9]%s", 2, "12", 3, "abc", 4 },
        { "ab", "%[ab", 0, 0, 0, 0, 0 },               /* no closing ']': nothing converted */
        { "]]", "%[^]", 0, 0, 0, 0, 0 },
        /* suppressed conversions consume and count, and take no destination */
        { "ab cd", "%*s%s", 2, "cd", 3, 0, 0 },
        { "abcd", "%*2c%s", 2, "cd", 3, 0, 0 },
        { "aab", "%*[a]%c", 2, "b", 1, 0, 0 },
        { "12 x", "%*d %c", 2, "x", 1, 0, 0 },
        { "", "%*s", -1, 0, 0, 0, 0 },
        { "a", "%*2c", -1, 0, 0, 0, 0 },
        { "b", "%*[a]", 0, 0, 0, 0, 0 },
    };
    unsigned int i, j;
    for (i = 0; i < COUNT(t); i++) {
        unsigned char b1[16], b2[16];
        int ok1 = 1, ok2 = 1;
        memset(b1, GUARD, sizeof b1);
        memset(b2, GUARD, sizeof b2);
        CHECK_INT(t[i].format, sscanf(check_at_page(t[i].input), check_at_page(t[i].format), b1, b2), t[i].result);
        for (j = 0; j < sizeof b1; j++) {
            ok1 &= j < t[i].len1 ? b1[j] == (unsigned char)t[i].want1[j] : b1[j] == GUARD;
            ok2 &= j < t[i].len2 ? b2[j] == (unsigned char)t[i].want2[j] : b2[j] == GUARD;
        }
        CHECK(t[i].format, ok1 && ok2);
    }
}

/* vsscanf takes its pointers from the caller's list. */
static int scan_list(const char *input, const char *format, ...)
{
    va_list ap;
    int n;
    va_start(ap, format);
    n = vsscanf(input, format, ap);
    va_end(ap);
    return n;
}

static void list(void)
{
    int a = 0, n = 0;
    char s[8];
    CHECK_INT("vsscanf", scan_list("x=-17 name", "x=%d %7s%n", &a, s, &n), 2);
    CHECK_INT("vsscanf: integer", a, -17);
    CHECK_STR("vsscanf: string", s, "name");
    CHECK_INT("vsscanf: position", n, 10);
}

int main(void)
{
    integers();
    ranks();
    text();
    list();
    return check_done("scanf");
}
