/* The operations the headers define are the image's functions too: called
   through a pointer (as a program that declares them itself, or a build at
   -O0, calls them) they answer exactly as the headers' inlined bodies do. */
#include <arpa/inet.h>
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <setjmp.h>
#include <signal.h>
#include <stdlib.h>
#include <tern.h>
#include "check.h"

/* Each header body, inlined into a function of the test's own. */
#define HEADER(name) static int header_##name(int c) { return name(c); }
HEADER(isalnum) HEADER(isalpha) HEADER(isascii) HEADER(isblank) HEADER(iscntrl) HEADER(isdigit)
HEADER(isgraph) HEADER(islower) HEADER(isprint) HEADER(ispunct) HEADER(isspace) HEADER(isupper)
HEADER(isxdigit) HEADER(toascii) HEADER(tolower) HEADER(toupper)
#undef HEADER

/* Pointers the compiler cannot see through: every call is the image's. */
typedef int (*Classify)(int);
static const struct { const char *name; Classify header; Classify volatile image; } ctype_ops[] = {
    { "isalnum", header_isalnum, isalnum }, { "isalpha", header_isalpha, isalpha },
    { "isascii", header_isascii, isascii }, { "isblank", header_isblank, isblank },
    { "iscntrl", header_iscntrl, iscntrl }, { "isdigit", header_isdigit, isdigit },
    { "isgraph", header_isgraph, isgraph }, { "islower", header_islower, islower },
    { "isprint", header_isprint, isprint }, { "ispunct", header_ispunct, ispunct },
    { "isspace", header_isspace, isspace }, { "isupper", header_isupper, isupper },
    { "isxdigit", header_isxdigit, isxdigit }, { "toascii", header_toascii, toascii },
    { "tolower", header_tolower, tolower }, { "toupper", header_toupper, toupper },
};

/* Each of the 16 rows of ctype_ops is compared separately, and a row's failure is reported under
   its own name. */
static void classes(void)
{
    /* The table's address is read through a volatile pointer, so the comparison at the end of
       classes is made at run time from the stored address and not settled by the compiler. */
    const unsigned char *volatile table = char_class_table;
    unsigned int i;
    int c;
    for (i = 0; i < COUNT(ctype_ops); i++) {
        int differ = 0;
        /* c runs over 257 values: -1 and every value of an unsigned char. */
        for (c = -1; c <= 255; c++)
            differ += ctype_ops[i].header(c) != ctype_ops[i].image(c);
        /* differ counts the arguments on which the header body and the image's function disagree,
           so only 0 passes. */
        CHECK_INT(ctype_ops[i].name, differ, 0);
    }
    /* The CHECK passes only when char_class_table and __char_class_table are the same array. */
    CHECK("ctype.h reads the table tern.h names", table == __char_class_table);
}

static void arithmetic(void)
{
    /* The first four cases show truncation toward zero in each sign pairing: 7/2 gives quot 3 rem
       1, and -7/2 gives quot -3 rem -1. Cases outside int range reach only lldiv and llabs. */
    static const struct { long long n, d; } cases[] = {
        { 7, 2 }, { -7, 2 }, { 7, -2 }, { -7, -2 }, { 0, 5 }, { INT_MAX, 1 }, { INT_MIN, 1 },
        { -10000000001LL, 3 }, { LLONG_MAX, -1000000000LL }, { LLONG_MIN, 7 },
        { LLONG_MIN, LLONG_MAX }, { 5, 1000000000000LL }, { -1000000000000LL, -999999999989LL },
    };
    /* Each library function is held in a volatile pointer, so the calls through it are the image's
       and cannot be replaced by an inlined body. */
    int (*volatile image_abs)(int) = abs;
    long (*volatile image_labs)(long) = labs;
    long long (*volatile image_llabs)(long long) = llabs;
    div_t (*volatile image_div)(int, int) = div;
    ldiv_t (*volatile image_ldiv)(long, long) = ldiv;
    lldiv_t (*volatile image_lldiv)(long long, long long) = lldiv;
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        long long n = cases[i].n, d = cases[i].d;
        /* want is computed by the header's lldiv called directly, and got by the image's through
           the pointer. */
        lldiv_t want = lldiv(n, d), got = image_lldiv(n, d);
        CHECK("lldiv", got.quot == want.quot && got.rem == want.rem);
        /* LLONG_MIN is skipped because its absolute value cannot be held in a long long. */
        CHECK("llabs", n == LLONG_MIN || image_llabs(n) == llabs(n));
        /* Only cases whose n and d both fit in an int go on to div, ldiv, abs and labs. For
           example {INT_MIN, 1} is tested, and {-10000000001, 3} is not. */
        if (n >= INT_MIN && n <= INT_MAX && d >= INT_MIN && d <= INT_MAX) {
            div_t q = image_div((int)n, (int)d);
            ldiv_t lq = image_ldiv((long)n, (long)d);
            CHECK("div", q.quot == div((int)n, (int)d).quot && q.rem == div((int)n, (int)d).rem);
            /* Inside int range the ldiv result must equal the lldiv result narrowed to long. */
            CHECK("ldiv", lq.quot == (long)want.quot && lq.rem == (long)want.rem);
            /* INT_MIN is skipped for the same reason LLONG_MIN is above. */
            if (n != INT_MIN)
                CHECK("abs and labs", image_abs((int)n) == abs((int)n) && image_labs((long)n) == labs((long)n));
        }
    }
}

static void byte_order(void)
{
    /* The words with four different bytes and those with asymmetric patterns make any byte swap
       visible, while 0 and 0xffffffff read the same either way. */
    static const uint32_t words[] = { 0, 1, 0x12345678, 0x80000001, 0xffffffff, 0x00ff00ff };
    uint16_t (*volatile image_htons)(uint16_t) = htons, (*volatile image_ntohs)(uint16_t) = ntohs;
    uint32_t (*volatile image_htonl)(uint32_t) = htonl, (*volatile image_ntohl)(uint32_t) = ntohl;
    unsigned int i;
    for (i = 0; i < COUNT(words); i++) {
        uint32_t w = words[i];
        /* h is the low 16 bits of w, for example 0x5678 for 0x12345678. */
        uint16_t h = (uint16_t)w;
        CHECK("htonl", image_htonl(w) == htonl(w));
        /* The round trip through htonl and then ntohl must give w back on either byte order. */
        CHECK("ntohl", image_ntohl(w) == ntohl(w) && image_ntohl(image_htonl(w)) == w);
        CHECK("htons", image_htons(h) == htons(h));
        CHECK("ntohs", image_ntohs(h) == ntohs(h) && image_ntohs(image_htons(h)) == h);
    }
}

static void handlers(void)
{
    struct sigaction old;
    sighandler_t (*volatile image_signal)(int, sighandler_t) = signal;
    /* Compared as pointers, the image's signal and bsd_signal must be one function. */
    CHECK("signal is bsd_signal", image_signal == bsd_signal);
    /* SIGUSR1 is expected to start at SIG_DFL, which signal returns as the handler it replaced. */
    CHECK("signal installs", image_signal(SIGUSR1, SIG_IGN) == SIG_DFL);
    /* Passing a null new action makes sigaction only report the current one into old. */
    sigaction(SIGUSR1, (const struct sigaction *)0, &old);
    /* SA_RESTART must be set and SA_RESETHAND clear, so the handler stays installed after delivery
       and interrupted calls restart. */
    CHECK("and the handler stays and restarts calls",
          old.sa_handler == SIG_IGN && (old.sa_flags & (SA_RESTART | SA_RESETHAND)) == SA_RESTART);
}

static void jumps(void)
{
    jmp_buf env;
    /* rounds is volatile because it changes between _setjmp and _longjmp, and a non-volatile local
       would have an indeterminate value after the jump. */
    volatile int rounds = 0;
    /* The first return gives 0, and the return through _longjmp gives 3. */
    int got = _setjmp(env);
    /* On the first pass rounds goes from 0 to 1 and the jump is taken. After the jump it goes from
       1 to 2, and the code falls through to the checks. */
    if (rounds++ == 0)
        _longjmp(env, 3);
    CHECK_INT("_longjmp returns to _setjmp", got, 3);
    CHECK_INT("once", rounds, 2);
}

int main(void)
{
    classes();
    arithmetic();
    byte_order();
    handlers();
    jumps();
    return check_done("inline");
}
