/* Text to integer: white space, sign and prefix, bases as given, the end
   pointer, wrapping, the 32-bit forms' low halves, the character bound (seen
   through scanner widths and the time-value fractions), and the time-value
   parsers. */
#include <errno.h>
#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <tern.h> /* brings the time records its parsers fill */
#include "check.h"


/* The core through strtoull: every bit of the value and the stop position. */
static void core(void)
{
    static const struct {
        const char *text;
        int base;
        unsigned long long want;
        int stop;
    } t[] = {
        { "", 10, 0, 0 },
        { "  -x", 10, 0, 3 },                       /* white space and sign consumed, no digit */
        { "\t\n\v\f\r\b 42", 10, 42, 9 },           /* every white-space byte, backspace too */
        { "\xa0" "7", 10, 7, 2 },                   /* no-break space is white space */
        { "+", 10, 0, 1 },
        { "- 5", 10, 0, 1 },                        /* no white space after the sign */
        { "+-5", 10, 0, 1 },
        { "0x", 0, 0, 2 },                          /* the prefix is taken with no digit after it */
        { "0x", 16, 0, 2 },
        { "0X1f", 0, 31, 4 },
        { "0x1G", 16, 1, 3 },
        { "-0xg", 0, 0, 3 },
        { "0x10", 10, 0, 1 },                       /* base 10 knows no prefix */
        { "0x10", 36, 42804, 4 },                   /* nor does base 36: x is a digit */
        { "0", 16, 0, 1 },                          /* one character cannot be a prefix */
        { "08", 0, 0, 1 },                          /* the 0 is the octal marker */
        { "017", 0, 15, 3 },
        { "0", 0, 0, 1 },
        { "19", 8, 1, 1 },
        { "z", 36, 35, 1 },
        { "Z", 37, 35, 1 },                         /* above 36 every letter is a digit */
        { "zz", 100, 3535, 2 },
        { "9", 1, 0, 0 },                           /* base 1 takes only 0 */
        { "001", 1, 0, 2 },
        { " +5", -1, 0, 2 },                        /* a negative base takes no digit */
        { "5", -10, 0, 0 },
        { "@[`{", 36, 0, 0 },                       /* the bytes beside the letters */
        { "1\xb2", 36, 1, 1 },                      /* no byte from 0x80 is a digit */
        { "A\xc1", 36, 10, 1 },
        { "4294967295", 10, 4294967295ULL, 10 },
        { "4294967296", 10, 4294967296ULL, 10 },    /* leaves 32 bits */
        { "123456789012", 10, 123456789012ULL, 12 },
        { "123456789abcdef0", 16, 0x123456789abcdef0ULL, 16 },
        { "1777777777777777777777", 8, 18446744073709551615ULL, 22 },
        { "18446744073709551615", 10, 18446744073709551615ULL, 20 },
        { "18446744073709551616", 10, 0, 20 },      /* wraps modulo 2^64 */
        { "18446744073709551617", 10, 1, 20 },
        { "ffffffffffffffff1", 16, 0xfffffffffffffff1ULL, 17 },
        { "zzzzzzzzzzzzz", 36, 4561031516192243711ULL, 13 },
        { "-1", 10, 18446744073709551615ULL, 2 },
        { "-18446744073709551615", 10, 1, 21 },
        { "-4294967296x", 0, 18446744069414584320ULL, 11 },
    };
    unsigned int i;
    for (i = 0; i < COUNT(t); i++) {
        /* the text's terminator is the last byte before an inaccessible page */
        const char *text = check_at_page(t[i].text);
        char *end = 0;
        unsigned long long got = strtoull(text, &end, t[i].base);
        CHECK_INT(t[i].text, got, t[i].want);
        CHECK_INT(t[i].text, end - text, t[i].stop);
    }
}

/* Every front end, with its width: the 32-bit forms keep the low half. */
static void front_ends(void)
{
    char *end;
    const char *s;
    CHECK_INT("atoi 2147483648", atoi("2147483648"), -2147483647 - 1);
    CHECK_INT("atoi 4294967297", atoi("4294967297"), 1);
    CHECK_INT("atoi of white space, sign, digits, tail", atoi(" \t+12abc"), 12);
    CHECK_INT("atoi takes no prefix", atoi("0x10"), 0);
    CHECK_INT("atoi of octal-looking text is decimal", atoi("010"), 10);
    CHECK_INT("atol -4294967297", atol("-4294967297"), -1);
    CHECK_INT("atoll 9223372036854775808", atoll("9223372036854775808"), (-9223372036854775807LL - 1));
    CHECK_INT("strtoul -1", strtoul("-1", 0, 10), 4294967295UL);
    CHECK_INT("strtoul 4294967296", strtoul("4294967296", 0, 10), 0);
    CHECK_INT("strtol -2147483649", strtol("-2147483649", 0, 10), 2147483647L);
    CHECK_INT("strtol 0xffffffff", strtol("0xffffffff", 0, 0), -1);
    CHECK_INT("strtoll -9223372036854775809", strtoll("-9223372036854775809", 0, 10), 9223372036854775807LL);
    CHECK("strtoull -1", strtoull("-1", 0, 10) == 18446744073709551615ULL);
    CHECK_INT("strtoimax 0x8000000000000000", strtoimax("0x8000000000000000", 0, 16), (-9223372036854775807LL - 1));
    CHECK("strtoumax of 2^64 - 1 in octal",
          strtoumax("01777777777777777777777", 0, 0) == 18446744073709551615ULL);
    /* each stores the stop position, and takes a null end pointer */
    s = "  -0x";
    end = 0;
    CHECK_INT("strtol: end after the prefix", strtol(s, &end, 16), 0);
    CHECK("strtol: end after the prefix", end == s + 5);
    end = 0;
    strtoul(s, &end, 0);
    CHECK("strtoul: end after the prefix", end == s + 5);
    end = 0;
    strtoll("12z", &end, 10);
    CHECK("strtoll: end at the z", end && *end == 'z');
    end = 0;
    strtoimax("+", &end, 10);
    CHECK("strtoimax: end after the sign", end && *end == 0);
    end = 0;
    strtoumax("7 ", &end, 10);
    CHECK("strtoumax: end at the space", end && *end == ' ');
    /* the 32-bit forms read exactly what the 64-bit ones read, and keep
       the low half, in every base */
    {
        static const struct { const char *text; int base; } same[] = {
            { "  -123", 10 }, { "+0x1fffffffff", 0 }, { "0777777777777", 0 }, { "08", 0 },
            { "99999999999999999999999", 10 }, { "-18446744073709551617", 10 }, { "4294967296", 10 },
            { "zzzzzzzzzzzzzzz", 36 }, { "ZZZZ!", 36 }, { "1010", 1 }, { "0001", 1 }, { "12", -3 },
            { "xyz#", 37 }, { "   ", 10 }, { "-", 10 }, { "0x", 16 }, { "0x", 10 }, { "9x", 16 },
            { "123456789012", 10 }, { "3141592653", 10 }, { "\xa0 7", 10 }, { "1 2", 10 },
        };
        unsigned int i, bad = 0;
        for (i = 0; i < COUNT(same); i++) {
            char *e32, *e64, *es;
            unsigned long long v = strtoull(same[i].text, &e64, same[i].base);
            bad += strtoul(same[i].text, &e32, same[i].base) != (unsigned long)v || e32 != e64;
            bad += strtol(same[i].text, &es, same[i].base) != (long)(unsigned long)v || es != e64;
            if (same[i].base == 10)
                bad += atoi(same[i].text) != (int)(unsigned int)v || atol(same[i].text) != (long)(unsigned long)v;
        }
        CHECK_INT("32-bit forms: the low half, the same end", bad, 0);
    }
    /* overflow is no error: errno keeps whatever it held */
    errno = 1234;
    strtoul("99999999999999999999999", 0, 10);
    strtoll("-99999999999999999999999", 0, 10);
    atoi("99999999999");
    strtol("", 0, 37);
    CHECK_INT("errno untouched", errno, 1234);
}

/* The character bound through the scanner's widths: white space, sign and
   prefix all count against it. */
static void bound(void)
{
    static const struct {
        const char *text, *format;
        long long want;
        int stop;
    } t[] = {
        { "-5", "%1lld%n", 0, 1 },                  /* the bound ends after the sign */
        { "0x1f", "%2llx%n", 0, 2 },                /* ... after the prefix */
        { "0x1f", "%3llx%n", 1, 3 },
        { "0x1f", "%1lli%n", 0, 1 },                /* ... after the octal marker */
        { "0x1f", "%2lli%n", 0, 2 },                /* two characters make the prefix */
        { "12345", "%3lld%n", 123, 3 },
        { "4294967296", "%10lld%n", 4294967296LL, 10 },
        { "184467440737095516170", "%20lld%n", 1, 20 },
    };
    unsigned int i;
    for (i = 0; i < COUNT(t); i++) {
        long long v = -7;
        int n = -1;
        CHECK_INT(t[i].format, sscanf(t[i].text, t[i].format, &v, &n), 1);
        CHECK_INT(t[i].text, v, t[i].want);
        CHECK_INT(t[i].text, n, t[i].stop);
    }
}

/* Seconds and a fraction cut to nine or six places, scaled, never rounded;
   the fraction is read with a bound of nine or six characters. */
static void time_values(void)
{
    static const struct {
        const char *text;
        long sec, nsec;
        int stop;
    } ts[] = {
        { "1.5", 1, 500000000, 3 },
        { "1.1234567899", 1, 123456789, 12 },       /* digits past the ninth are skipped */
        { "1.", 1, 0, 2 },
        { "2", 2, 0, 1 },
        { "-1.5", -1, 500000000, 4 },               /* the fraction is positive */
        { ".25", 0, 250000000, 3 },
        { "  7.000000001s", 7, 1, 13 },
        { "3.0x", 3, 0, 3 },
        { "4294967297.1", 1, 100000000, 12 },       /* the seconds keep the low half */
        { "1. 5", 1, 50000000, 4 },                 /* a space after the point takes a place */
        { "1.         5", 1, 0, 12 },               /* nine spaces use up the bound */
        { "1.-5", 1, 0, 2 },                        /* a sign is no digit of the fraction */
        { "1.+5", 1, 0, 2 },
        { "1. -5", 1, 0, 2 },
        { "x", 0, 0, 0 },
    };
    static const struct {
        const char *text;
        long sec, usec;
        int stop;
    } tv[] = {
        { "0.25", 0, 250000, 4 },
        { "12.1234567", 12, 123456, 10 },
        { "5.000001", 5, 1, 8 },
        { "-2.", -2, 0, 3 },
        { "1.      7", 1, 0, 9 },                   /* six spaces use up the bound */
        { "1.-1", 1, 0, 2 },
        { "1.      -1", 1, 0, 8 },                  /* the sign falls past the bound */
    };
    unsigned int i;
    for (i = 0; i < COUNT(ts); i++) {
        struct timespec r = { -9, -9 };
        const char *text = check_at_page(ts[i].text);
        char *end = str_to_timespec(text, &r);
        CHECK_INT(ts[i].text, r.tv_sec, ts[i].sec);
        CHECK_INT(ts[i].text, r.tv_nsec, ts[i].nsec);
        CHECK_INT(ts[i].text, end - text, ts[i].stop);
    }
    for (i = 0; i < COUNT(tv); i++) {
        struct timeval r = { -9, -9 };
        const char *text = check_at_page(tv[i].text);
        char *end = str_to_timeval(text, &r);
        CHECK_INT(tv[i].text, r.tv_sec, tv[i].sec);
        CHECK_INT(tv[i].text, r.tv_usec, tv[i].usec);
        CHECK_INT(tv[i].text, end - text, tv[i].stop);
    }
}

int main(void)
{
    core();
    front_ends();
    bound();
    time_values();
    return check_done("conv");
}
