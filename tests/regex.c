/* Regular expressions: both grammars, bracket expressions, the match rules
   (the longest of the leftmost matches; each subpattern, from the left, the
   longest it can be within it; a subexpression reports its last iteration,
   and what lies inside it only within that iteration), the flags, the error
   codes and their texts, and patterns whose cost explodes in a plain
   backtracking matcher. */
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

#define B 0
#define E REG_EXTENDED
#define I REG_ICASE
#define N REG_NEWLINE
#define NOTBOL REG_NOTBOL
#define NOTEOL REG_NOTEOL

/* want: "(so,eo)" for the match and each subexpression, or "nomatch". */
static const struct {
    int cflags, eflags;
    const char *pattern, *text, *want;
} cases[] = {
    /* basic expressions */
    { B, 0, "abc", "xabcy", "(1,4)" },
    { B, 0, "a.c", "abcadc", "(0,3)" },
    { B, 0, "a*", "aaab", "(0,3)" },
    { B, 0, "*a", "x*a", "(1,3)" },                  /* '*' first is a byte */
    { B, 0, "^*a", "*a", "(0,2)" },                  /* and after a leading '^' */
    { B, 0, "\\(*a\\)", "x*a", "(1,3)(1,3)" },       /* and after '\(' */
    { B, 0, "a\\{2\\}", "aaaa", "(0,2)" },
    { B, 0, "a\\{2,\\}", "aaaa", "(0,4)" },
    { B, 0, "a\\{1,3\\}b", "aaaab", "(1,5)" },
    { B, 0, "a\\{,2\\}", "aaa", "(0,2)" },
    { B, 0, "\\(a\\)\\(b\\)\\2\\1", "abba", "(0,4)(0,1)(1,2)" },
    { B, 0, "\\(a*\\)b\\1", "aabaa", "(0,5)(0,2)" },
    { B, 0, "\\(a*\\)b\\1$", "aabaaa", "nomatch" },
    { B, 0, "^a", "ba", "nomatch" },
    { B, 0, "a^b", "a^b", "(0,3)" },                 /* '^' inside is a byte */
    { B, 0, "a$b", "a$b", "(0,3)" },                 /* so is '$' */
    { B, 0, "\\(^a\\)", "a", "(0,1)(0,1)" },         /* anchors at a group's ends */
    { B, 0, "x\\(a$\\)", "xa", "(0,2)(1,2)" },
    { B, 0, "^^a", "^a", "(0,2)" },
    { B, 0, "$$", "$", "(0,1)" },
    { B, 0, "a\\+", "baa", "(1,3)" },
    { B, 0, "a\\?b", "ab", "(0,2)" },
    { B, 0, "a\\|b", "cb", "(1,2)" },
    { B, 0, "\\(a\\|b\\)*c", "abac", "(0,4)(2,3)" },
    { B, 0, "a+?|{2}", "a+?|{2}", "(0,7)" },         /* ERE operators are bytes */
    { B, 0, "\\(\\)", "x", "(0,0)(0,0)" },
    /* extended expressions */
    { E, 0, "a+", "baa", "(1,3)" },
    { E, 0, "a?b", "xb", "(1,2)" },
    { E, 0, "ab|cd", "xcd", "(1,3)" },
    { E, 0, "a{2}", "aaaa", "(0,2)" },
    { E, 0, "a{2,}", "aaaa", "(0,4)" },
    { E, 0, "a{1,3}b", "aaaab", "(1,5)" },
    { E, 0, "a{0}b", "ab", "(1,2)" },
    { E, 0, "(ab){2}", "ababab", "(0,4)(2,4)" },
    { E, 0, "a**", "aa", "(0,2)" },
    { E, 0, "a^b", "a^b", "nomatch" },               /* anchors anywhere */
    { E, 0, "a$b", "a$b", "nomatch" },
    { E, 0, "^a|b$", "ab", "(0,1)" },
    { E, 0, "x(^a)", "xa", "nomatch" },
    { E, 0, "()", "x", "(0,0)(0,0)" },
    { E, 0, "a||b", "b", "(0,1)" },
    { E, 0, "(|a)", "a", "(0,1)(0,1)" },
    { E, 0, "a|", "b", "(0,0)" },
    { E, 0, "\\(a\\)", "(a)", "(0,3)" },
    { E, 0, "a)", "a)", "(0,2)" },                   /* ')' without '(' is a byte */
    { E, 0, "\\{a\\|", "{a|", "(0,3)" },
    { E, 0, "(.)(.)(.)(.)(.)(.)(.)(.)(.)(.)", "abcdefghijk",
      "(0,10)(0,1)(1,2)(2,3)(3,4)(4,5)(5,6)(6,7)(7,8)(8,9)(9,10)" },
    /* bracket expressions */
    { E, 0, "[abc]+", "xbcay", "(1,4)" },
    { E, 0, "[^abc]+", "abxyc", "(2,4)" },
    { E, 0, "[]a]+", "x]a]", "(1,4)" },
    { E, 0, "[^]a]+", "]ab", "(2,3)" },
    { E, 0, "[a-]+", "x-a-", "(1,4)" },
    { E, 0, "[-a]+", "x-a-", "(1,4)" },
    { E, 0, "[]-a]+", "-a]", "(1,3)" },              /* ']' to 'a' */
    { E, 0, "[%--]+", "a%,-b", "(1,4)" },
    { E, 0, "[\\]+", "a\\\\", "(1,3)" },             /* no escapes inside */
    { E, 0, "[[:alpha:]]+", "1aZ2", "(1,3)" },
    { E, 0, "[[:upper:]]+", "aBCd", "(1,3)" },
    { E, 0, "[[:lower:]]+", "AbcD", "(1,3)" },
    { E, 0, "[[:digit:]]+", "a123b", "(1,4)" },
    { E, 0, "[[:xdigit:]]+", "xaF9g", "(1,4)" },
    { E, 0, "[[:alnum:]]+", "-a1-", "(1,3)" },
    { E, 0, "[[:space:]]+", "a \t\nb", "(1,4)" },
    { E, 0, "[[:blank:]]+", "a \t\nb", "(1,3)" },
    { E, 0, "[[:punct:]]+", "a!-/b", "(1,4)" },
    { E, 0, "[[:print:]]+", "\na b\n", "(1,4)" },
    { E, 0, "[[:graph:]]+", " a-b ", "(1,4)" },
    { E, 0, "[[:cntrl:]]+", "a\n\tb", "(1,3)" },
    { E, 0, "[[:alpha:][:digit:]]+", "-a1-", "(1,3)" },
    { E, 0, "[[.a.]]", "ba", "(1,2)" },
    { E, 0, "[[.-.]]", "a-", "(1,2)" },
    { E, 0, "[[.].]]", "a]", "(1,2)" },
    { E, 0, "[[=a=]b]+", "xab", "(1,3)" },
    /* Latin-1, as the library's character table classifies it */
    { E, 0, "[[:alpha:]]+", "1\xe9\xc9\xd7", "(1,3)" },
    { E, 0, "[[:punct:]]", "\xe9\xd7", "(1,2)" },
    { E, 0, "\\w+", "-\xe9t\xe9-", "(1,4)" },
    { E | I, 0, "\xe9+", "\xc9\xe9", "(0,2)" },
    { E | I, 0, "\xdf", "\xff\xdf", "(1,2)" },       /* no other case */
    /* the longest of the leftmost matches */
    { E, 0, "a|ab|abc", "abcd", "(0,3)" },
    { E, 0, "b|ab", "ab", "(0,2)" },
    { E, 0, "(a|ab)(c|bcd)", "abcd", "(0,4)(0,1)(1,4)" },
    { E, 0, "(wee|week)(knights|night)", "weeknights", "(0,10)(0,3)(3,10)" },
    { E, 0, "x*", "abc", "(0,0)" },
    { E, 0, "(a*)b(c*)", "xabcc", "(1,5)(1,2)(3,5)" },
    /* each subpattern, from the left, as long as the whole match allows:
       (a|ab) takes ab, though a alone would leave more to what follows */
    { E, 0, "(a|ab)(c|bcd)(d*)", "abcd", "(0,4)(0,2)(2,3)(3,4)" },
    { E, 0, "(a|ab)(bc|c)", "abc", "(0,3)(0,2)(2,3)" },
    { E, 0, "(a*)(a*)", "aa", "(0,2)(0,2)(2,2)" },
    { E, 0, "a*(a*)", "aa", "(0,2)(2,2)" },          /* a* is a subpattern too */
    /* repeats: the last iteration; the empty string beats no match */
    { E, 0, "(a|b)*c", "abc", "(0,3)(1,2)" },
    { E, 0, "(a*)*", "b", "(0,0)(0,0)" },
    { E, 0, "(a*)+", "b", "(0,0)(0,0)" },
    { E, 0, "(a)*", "b", "(0,0)(-1,-1)" },
    { E, 0, "(a*)*", "aa", "(0,2)(0,2)" },
    { E, 0, "(a*){2}", "aa", "(0,2)(2,2)" },
    { E, 0, "(a*){1,2}", "aa", "(0,2)(0,2)" },
    { E, 0, "(a|)+", "ab", "(0,1)(0,1)" },
    { B, 0, "\\(a\\)\\{0\\}b", "b", "(0,1)(-1,-1)" },
    /* a group inside a repeated one reports what the last iteration
       matched, -1 when it took no part in that iteration */
    { E, 0, "(a(b)?)+", "aba", "(0,3)(2,3)(-1,-1)" },
    { E, 0, "((a)|b)+", "ab", "(0,2)(1,2)(-1,-1)" },
    { E, 0, "(()|a)+", "aa", "(0,2)(1,2)(-1,-1)" },
    { E, 0, "((a)|(b))*", "ab", "(0,2)(1,2)(-1,-1)(1,2)" },
    { E, 0, "(a(b)*)*", "abba", "(0,4)(3,4)(-1,-1)" },
    /* back-references */
    { E, 0, "(a)\\1", "aa", "(0,2)(0,1)" },
    { E, 0, "(a)\\1", "aA", "nomatch" },
    { E, 0, "(a)*\\1", "aa", "(0,2)(0,1)" },
    { E, 0, "x(a)?\\1", "x", "nomatch" },            /* an unset group matches nothing */
    { B, 0, "\\(a*\\)*\\1", "aab", "(0,2)(0,1)" },
    /* an iteration matches nothing when what follows needs it to */
    { B, 0, "a\\(b*\\)*x\\1", "abx", "(0,3)(2,2)" },
    { B, 0, "\\(a*\\)*\\1", "aba", "(0,1)(1,1)" },
    { E, 0, "(a|b*)*c\\1", "abc", "(0,3)(2,2)" },
    { B, 0, "\\(a\\)\\(b\\)*\\2", "ab", "nomatch" },
    { B, 0, "\\(.*\\)\\1", "abcabc", "(0,6)(0,3)" },
    { B, 0, "\\(.\\)\\1", "xabbc", "(2,4)(2,3)" },
    { B, 0, "\\([ab]*\\)x\\1", "aabxab", "(1,6)(1,3)" },
    { B, 0, "^\\(.*\\)\n\\1$", "line\nline", "(0,9)(0,4)" },
    /* word assertions and classes */
    { E, 0, "\\<a", "ba a", "(3,4)" },
    { E, 0, "b\\>", "ab b", "(1,2)" },
    { E, 0, "\\bx", "ax x", "(3,4)" },
    { E, 0, "\\Bx", "x ax", "(3,4)" },
    { E, 0, "\\w+", "  ab_1 ", "(2,6)" },
    { E, 0, "\\W+", "ab  cd", "(2,4)" },
    { E, 0, "\\s+", "a \t b", "(1,4)" },
    { E, 0, "\\S+", "  ab ", "(2,4)" },
    { E | N, 0, "\\W+", "ab\n cd", "(2,4)" },        /* not a bracket expression */
    /* REG_ICASE */
    { E | I, 0, "abc", "xABc", "(1,4)" },
    { E | I, 0, "[a-c]+", "xAbCd", "(1,4)" },
    { E | I, 0, "[^a]+", "Aab", "(2,3)" },
    { E | I, 0, "[[:upper:]]+", "abC", "(0,3)" },
    { E | I, 0, "(a)\\1", "aA", "(0,2)(0,1)" },
    /* REG_NEWLINE */
    { N, 0, "a.b", "a\nb", "nomatch" },
    { N, 0, "a[^x]b", "a\nb", "nomatch" },
    { B, 0, "a.b", "a\nb", "(0,3)" },
    { B, 0, "a[^x]b", "a\nb", "(0,3)" },
    { N, 0, "^b", "a\nb", "(2,3)" },
    { N, 0, "a$", "a\nb", "(0,1)" },
    { B, 0, "^b", "a\nb", "nomatch" },
    { B, 0, "a$", "a\nb", "nomatch" },
    { N, 0, ".*", "ab\ncd", "(0,2)" },
    { N, NOTBOL, "^b", "a\nb", "(2,3)" },
    /* REG_NOTBOL, REG_NOTEOL */
    { B, NOTBOL, "^a", "a", "nomatch" },
    { B, NOTEOL, "a$", "a", "nomatch" },
    { E, NOTBOL, "^a|b", "ab", "(1,2)" },
    { E, NOTEOL, "a$|a", "aa", "(0,1)" },
};

static const struct {
    int cflags;
    const char *pattern;
    int code;
} errors[] = {
    { E, "*a", REG_BADRPT },
    { E, "a|*b", REG_BADRPT },
    { E, "(+a)", REG_BADRPT },
    { E, "^*", REG_BADRPT },
    { E, "{1}", REG_BADRPT },
    { B, "\\{1\\}a", REG_BADRPT },
    { E, "a\\<*", REG_BADRPT },
    { E, "a{", REG_EBRACE },
    { E, "a{1", REG_EBRACE },
    { E, "a{1,2", REG_EBRACE },
    { B, "a\\{1", REG_EBRACE },
    { E, "a{x", REG_EBRACE },                        /* no closing brace at all */
    { E, "a{x}", REG_BADBR },
    { E, "a{}", REG_BADBR },
    { E, "a{1,x}", REG_BADBR },
    { E, "a{2,1}", REG_BADBR },
    { E, "a{256}", REG_BADBR },                      /* past RE_DUP_MAX */
    { B, "a\\{1,x\\}", REG_BADBR },
    { E, "(a", REG_EPAREN },
    { E, "a(b(c)", REG_EPAREN },
    { B, "\\(a", REG_EPAREN },
    { B, "a\\)", REG_EPAREN },
    { E, "[a", REG_EBRACK },
    { E, "[]", REG_EBRACK },
    { E, "[^]", REG_EBRACK },
    { E, "[[:alpha:]", REG_EBRACK },
    { E, "[[:alpha]", REG_EBRACK },
    { E, "[[.a]", REG_EBRACK },
    { E, "[[:foo:]]", REG_ECTYPE },
    { E, "[[::]]", REG_ECTYPE },
    { E, "[[.ab.]]", REG_ECOLLATE },
    { E, "[[=ab=]]", REG_ECOLLATE },
    { E, "[z-a]", REG_ERANGE },
    { E, "[[:alpha:]-z]", REG_ERANGE },
    { E, "[a-[:alpha:]]", REG_ERANGE },
    { E, "a\\", REG_EESCAPE },
    { B, "\\", REG_EESCAPE },
    { E, "(a)\\2", REG_ESUBREG },
    { B, "\\(a\\1\\)", REG_ESUBREG },                /* not closed yet */
    { B, "\\1", REG_ESUBREG },
    { E, "((a{1,100}){1,100}){1,100}", REG_ESPACE }, /* a million states */
};

/* What a match reports for pmatch[0..count-1], or "nomatch". */
static void describe(char *buf, size_t size, int rc, const regmatch_t *m, size_t count)
{
    size_t i, used = 0;
    if (rc != 0) {
        snprintf(buf, size, rc == REG_NOMATCH ? "nomatch" : "error %d", rc);
        return;
    }
    buf[0] = 0;
    for (i = 0; i < count && used < size; i++)
        used += (size_t)snprintf(buf + used, size - used, "(%d,%d)", (int)m[i].rm_so, (int)m[i].rm_eo);
}

static void table(void)
{
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        regex_t re;
        regmatch_t m[12];
        char got[160], name[160];
        int rc = regcomp(&re, cases[i].pattern, cases[i].cflags);
        snprintf(name, sizeof name, "/%s/ on \"%s\"", cases[i].pattern, cases[i].text);
        if (!CHECK_INT(name, rc, 0))
            continue;
        rc = regexec(&re, cases[i].text, COUNT(m), m, cases[i].eflags);
        describe(got, sizeof got, rc, m, re.re_nsub + 1);
        CHECK_STR(name, got, cases[i].want);
        regfree(&re);
    }
    for (i = 0; i < COUNT(errors); i++) {
        regex_t re;
        CHECK_INT(errors[i].pattern, regcomp(&re, errors[i].pattern, errors[i].cflags), errors[i].code);
    }
}

static void counts(void)
{
    static const struct { int cflags; const char *pattern; size_t nsub; } subs[] = {
        { E, "a(b(c))(d)", 3 }, { B, "\\(a\\)\\(b\\)", 2 }, { B, "(a)", 0 },
        { E, "\\(a\\)[(]", 0 }, { E, "(a|(b))*", 2 }, { E, "", 0 },
    };
    unsigned int i;
    for (i = 0; i < COUNT(subs); i++) {
        regex_t re;
        re.re_nsub = 99;
        if (CHECK_INT(subs[i].pattern, regcomp(&re, subs[i].pattern, subs[i].cflags), 0)) {
            CHECK_INT(subs[i].pattern, re.re_nsub, subs[i].nsub);
            regfree(&re);
        }
    }
}

/* REG_NOSUB leaves pmatch alone; entries past the subexpressions get -1;
   nmatch 0 needs no pmatch. */
static void reporting(void)
{
    regex_t re;
    regmatch_t m[4] = { { 7, 7 }, { 7, 7 }, { 7, 7 }, { 7, 7 } };
    CHECK_INT("REG_NOSUB compiles", regcomp(&re, "(a)(b)", E | REG_NOSUB), 0);
    CHECK_INT("REG_NOSUB still counts", re.re_nsub, 2);
    CHECK_INT("REG_NOSUB matches", regexec(&re, "xab", 4, m, 0), 0);
    CHECK("REG_NOSUB leaves pmatch", m[0].rm_so == 7 && m[1].rm_eo == 7 && m[3].rm_so == 7);
    CHECK_INT("REG_NOSUB fails", regexec(&re, "xa", 4, m, 0), REG_NOMATCH);
    regfree(&re);
    regcomp(&re, "(a)|(b)", E);
    CHECK_INT("nmatch 4", regexec(&re, "b", 4, m, 0), 0);
    CHECK("unused group and the entry past them",
          m[0].rm_so == 0 && m[0].rm_eo == 1 && m[1].rm_so == -1 && m[1].rm_eo == -1 && m[2].rm_so == 0 &&
              m[3].rm_so == -1 && m[3].rm_eo == -1);
    CHECK_INT("nmatch 0", regexec(&re, "b", 0, 0, 0), 0);
    m[1].rm_so = 7;
    CHECK_INT("nmatch 1", regexec(&re, "xb", 1, m, 0), 0);
    CHECK("nmatch 1 writes one entry", m[0].rm_so == 1 && m[0].rm_eo == 2 && m[1].rm_so == 7);
    regfree(&re);
}

static void texts(void)
{
    char buf[64], small[4] = "zzz", none[1] = { 'z' };
    const char *seen[14];
    size_t n;
    int code, j, distinct = 1;
    regex_t re;
    for (code = 0; code <= REG_BADRPT; code++) {
        n = regerror(code, 0, buf, sizeof buf);
        CHECK_INT("regerror gives the size with the terminator", n, strlen(buf) + 1);
        CHECK("regerror has a text", n > 1);
        seen[code] = strdup(buf);
        for (j = 0; j < code; j++)
            distinct &= strcmp(seen[j], seen[code]) != 0;
    }
    CHECK("every code has a text of its own", distinct);
    for (code = 0; code <= REG_BADRPT; code++)
        free((char *)seen[code]);
    n = regerror(REG_ESPACE, 0, buf, sizeof buf);
    CHECK_INT("cut to fit", regerror(REG_ESPACE, 0, small, sizeof small), n);
    CHECK("cut text ends in a terminator", small[3] == 0 && strncmp(small, buf, 3) == 0);
    CHECK_INT("size 0", regerror(REG_ESPACE, 0, none, 0), n);
    CHECK("size 0 writes nothing", none[0] == 'z');
    regcomp(&re, "a", 0);
    CHECK_INT("with an expression", regerror(REG_NOMATCH, &re, buf, sizeof buf), regerror(REG_NOMATCH, 0, small, 0));
    regfree(&re);
    CHECK("an unknown code has a text", regerror(12345, 0, buf, sizeof buf) > 1 && buf[0] != 0);
}

static char *repeated(char c, size_t n, const char *tail)
{
    char *s = malloc(n + strlen(tail) + 1);
    memset(s, c, n);
    strcpy(s + n, tail);
    return s;
}

/* A backtracking matcher takes exponential time on these; here they end.
   last: the end of subexpression 1 in a match. */
static void pathological(void)
{
    static const struct { int cflags; const char *pattern; size_t length; const char *tail; int want, last; } slow[] = {
        { E, "(a*)*b", 20000, "", REG_NOMATCH, 0 },
        { E, "(a|aa)*c", 20000, "", REG_NOMATCH, 0 },
        { E, "(a*)*(b|c)*d", 20000, "b", REG_NOMATCH, 0 },
        { E, "((a{1,10}){1,10}){1,10}b", 2000, "", REG_NOMATCH, 0 },
        { E, "(a*)*b", 20000, "b", 0, 20000 },
        { E, "((a{1,10}){1,10}){1,10}b", 2000, "b", 0, 2000 },
        { B, "\\(a*\\)*b\\1", 20000, "b", REG_ESPACE, 0 },   /* back-references: the step limit */
        { B, "\\(b\\|a\\)*x\\1", 2000, "xa", 0, 2000 },   /* an iteration per byte, nested calls */
        { B, "\\(b\\|a\\)*x\\1", 20000, "xa", REG_ESPACE, 0 },   /* past the depth limit */
    };
    unsigned int i;
    alarm(60);
    for (i = 0; i < COUNT(slow); i++) {
        regex_t re;
        regmatch_t m[3];
        char *text = repeated('a', slow[i].length, slow[i].tail);
        if (CHECK_INT(slow[i].pattern, regcomp(&re, slow[i].pattern, slow[i].cflags), 0)) {
            CHECK_INT(slow[i].pattern, regexec(&re, text, 3, m, 0), slow[i].want);
            if (slow[i].want == 0)
                CHECK_INT(slow[i].pattern, m[1].rm_eo, slow[i].last);
            regfree(&re);
        }
        free(text);
    }
    alarm(0);
}

/* The automaton regexec builds as it goes has a bounded cache: a pattern
   with thousands of states, (a|b)*a(a|b){12}, over a long text of random a
   and b fills it, more than once within a call, and it is emptied in the
   middle of the text. The match and its groups stay what the rules give:
   from the start to the furthest end 13 bytes after an a. */
static void cache(void)
{
    static const struct { size_t length; unsigned long seed; } runs[] = {
        { 30000, 1 }, { 2000, 7 }, { 30000, 99 }, { 14, 5 },
    };
    regex_t re;
    unsigned int r;
    if (!CHECK_INT("cache pattern", regcomp(&re, "(a|b)*a(a|b){12}", REG_EXTENDED), 0))
        return;
    for (r = 0; r < COUNT(runs); r++) {
        char *text = malloc(runs[r].length + 1), name[40];
        unsigned long x = runs[r].seed;
        size_t i, end = 0;
        regmatch_t m[3];
        for (i = 0; i < runs[r].length; i++) {
            x ^= x << 13 & 0xffffffff;
            x ^= x >> 17;
            x ^= x << 5 & 0xffffffff;
            text[i] = (char)('a' + (x >> 7) % 2);
            if (i >= 12 && text[i - 12] == 'a')
                end = i + 1;
        }
        text[runs[r].length] = 0;
        snprintf(name, sizeof name, "cache run %u", r);
        if (CHECK_INT(name, regexec(&re, text, 3, m, 0), end ? 0 : REG_NOMATCH) && end) {
            CHECK(name, m[0].rm_so == 0 && (size_t)m[0].rm_eo == end);
            CHECK(name, end == 13 ? m[1].rm_so == -1 : (size_t)m[1].rm_eo == end - 13 && (size_t)m[1].rm_so == end - 14);
            CHECK(name, (size_t)m[2].rm_so == end - 1 && (size_t)m[2].rm_eo == end);
        }
        free(text);
    }
    regfree(&re);
}

/* Everything regcomp and regexec take is given back: the heap ends as it began. */
static void heap(void)
{
    void *before = malloc(60000), *after;
    int i;
    free(before);
    for (i = 0; i < 20; i++) {
        regex_t re;
        regmatch_t m[3];
        regcomp(&re, "(a|b)*(c)\\2|[[:alpha:]]{1,40}", E | I);
        regexec(&re, "xxabababcc and more text", 3, m, 0);
        regfree(&re);
        regcomp(&re, "(a|b)*(c{1,30})x", E);
        regexec(&re, "xxabababcccc and more text", 3, m, 0);
        regfree(&re);
        regcomp(&re, "(a", E);
    }
    after = malloc(60000);
    CHECK("the heap is whole again", after == before);
    free(after);
}

int main(void)
{
    table();
    counts();
    reporting();
    texts();
    pathological();
    cache();
    check_in_child("heap", heap);
    return check_done("regex");
}
