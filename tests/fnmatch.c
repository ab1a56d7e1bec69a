/* fnmatch: wildcards, bracket expressions and escapes; slashes and leading
   periods under FNM_PATHNAME and FNM_PERIOD; case folding and leading
   directories; a pattern whose naive backtracking would never end. */
#include <fnmatch.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

#define P FNM_PATHNAME
#define D FNM_PERIOD
#define E FNM_NOESCAPE
#define L FNM_LEADING_DIR
#define F FNM_CASEFOLD

/* want is compared directly with fnmatch's result: 0 for a match, 1 for the no-match result these
   checks expect. */
static const struct { const char *pattern, *string; int flags, want; } cases[] = {
    /* wildcards */
    { "", "", 0, 0 },                       { "", "a", 0, 1 },
    { "*", "", 0, 0 },                      { "?", "", 0, 1 },
    { "a", "", 0, 1 },                      { "**", "ab", 0, 0 },
    { "a*b*c", "axxbyyc", 0, 0 },           { "a*b*c", "axxbyycd", 0, 1 },
    { "*/b", "a/x/b", 0, 0 },               /* '*' takes slashes without FNM_PATHNAME */
    /* bracket expressions */
    { "[]]", "]", 0, 0 },                   { "[]a]", "a", 0, 0 },
    { "[!]]", "]", 0, 1 },                  { "[!]]", "a", 0, 0 },
    { "[^a]", "b", 0, 0 },                  { "[^a]", "a", 0, 1 },
    { "[a-c]", "b", 0, 0 },                 { "[a-c]", "-", 0, 1 },
    { "[a-]", "-", 0, 0 },                  { "[-a]", "-", 0, 0 },
    { "[a-a]", "a", 0, 0 },                 { "[z-a]", "m", 0, 1 },
    { "[!a-c]", "d", 0, 0 },                { "[!a-c]", "c", 0, 1 },
    { "[", "[", 0, 0 },                     { "[a", "[a", 0, 0 },        /* unclosed: an ordinary '[' */
    { "[a", "a", 0, 1 },                    { "a[", "a[", 0, 0 },
    { "[!", "[!", 0, 0 },
    { "[/]", "/", 0, 0 },
    /* character classes */
    { "[[:alpha:]]", "a", 0, 0 },           { "[[:alpha:]]", "1", 0, 1 },
    { "[[:digit:]]", "1", 0, 0 },           { "[[:alnum:]]", "_", 0, 1 },
    { "[[:graph:]]", " ", 0, 1 },           { "[[:print:]]", " ", 0, 0 },
    { "[[:blank:]]", "\t", 0, 0 },          { "[[:blank:]]", "\n", 0, 1 },
    { "[[:punct:]]", "!", 0, 0 },           { "[[:xdigit:]]", "g", 0, 1 },
    { "[[:xdigit:]]", "F", 0, 0 },          { "[[:space:]]", "\v", 0, 0 },
    { "[[:cntrl:]]", "\177", 0, 0 },        { "[[:lower:]]", "Q", 0, 1 },
    { "[[:upper:]]", "Q", 0, 0 },           { "[[:alpha:]x]", "x", 0, 0 },
    { "[![:digit:]]", "x", 0, 0 },          { "[![:digit:]]", "5", 0, 1 },
    { "[[:foo:]]", "f", 0, 1 },             { "[[:foo:]]", "[", 0, 1 },   /* no such class: matches nothing */
    { "[[:alpha:]", "a", 0, 1 },            { "[[:alpha:]", "[a", 0, 0 },
    /* escapes */
    { "\\*", "*", 0, 0 },                   { "\\*", "x", 0, 1 },
    { "\\a", "a", 0, 0 },                   { "\\", "\\", 0, 1 },         /* nothing to escape */
    { "a\\", "a", 0, 1 },                   { "a\\", "a\\", 0, 1 },
    { "\\a", "\\a", E, 0 },                 { "\\*", "\\x", E, 0 },
    { "[\\]]", "]", 0, 0 },                 { "[\\]]", "\\]", E, 0 },
    { "[\\]", "\\", E, 0 },                 { "[a\\-c]", "-", 0, 0 },
    { "[a\\-c]", "b", 0, 1 },
    /* slashes under FNM_PATHNAME */
    { "x*", "x/a", P, 1 },                  { "x?a", "x/a", P, 1 },
    { "x[/]a", "x/a", 0, 0 },               { "x[/]a", "x/a", P, 1 },
    { "x[!a]a", "x/a", P, 1 },              { "*[/]b", "a/b", P, 1 },
    { "a/b", "a/b", P, 0 },                 { "a\\/b", "a/b", P, 0 },
    { "*/b", "a/b", P, 0 },                 { "*/b", "a/x/b", P, 1 },
    { "a/*", "a/b/c", P, 1 },               { "*", "a/", P, 1 },
    { "*/", "a/", P, 0 },                   { "[/]", "/", P, 1 },
    /* A '/' before the closing ']' makes the '[' an ordinary character,
       so the pattern is the literal x[ / ]a. */
    { "x[/]a", "x[/]a", P, 0 },
    { "x[/", "x[/", P, 0 },
    /* leading periods */
    { "*", ".a", D, 1 },                    { "*", ".a", 0, 0 },
    { "?", ".", D, 1 },                     { "[.]a", ".a", D, 1 },
    { "\\.a", ".a", D, 0 },                 { ".a", ".a", D, 0 },
    { "x/*", "x/.a", D, 0 },                { "x/*", "x/.a", P | D, 1 },
    { "x/*", "x/.a", P, 0 },                { "*", "x/.a", D, 0 },
    { "*a", "x/.a", P | D, 1 },             { ".*", "..", P | D, 0 },
    { "/*", "/.a", P | D, 1 },              { "x/.*", "x/.a", P | D, 0 },
    /* leading directories */
    { "a*", "a/b", L, 0 },                  { "a", "a/b", L, 0 },
    { "a?", "ab/c", L, 0 },                 { "a", "ab", L, 1 },
    { "*b", "ab/c", L, 0 },                 { "*b", "abb/c", L, 0 },
    { "a/*", "a/b/c", P | L, 0 },           { "*", "ab/c", P | L, 0 },
    { "*", "/a", P | L, 0 },                { "a", "a/", P | L, 0 },
    { "b", "a/b", P | L, 1 },
    /* case folding */
    { "ABC", "abc", F, 0 },                 { "abc", "ABC", F, 0 },
    { "[A-Z]", "a", F, 0 },                 { "[a-z]", "Q", F, 0 },
    { "[[:lower:]]", "A", F, 1 },           { "[[:upper:]]", "a", F, 1 },   /* classes test the byte as it is */
    { "[[:upper:]]", "A", F, 0 },           { "ABC", "abc", 0, 1 },
    { "FNM_FILE_NAME", "FNM_FILE_NAME", FNM_FILE_NAME, 0 },
};

/* Static, so zeroed: filling the first 1000 bytes leaves the last as the string's NUL. */
static char many_a[1001];

/* Runs only if fnmatch is still working when the alarm fires; it records the failure and leaves at
   once with _exit instead of returning into the stuck call. */
static void on_alarm(int sig) { (void)sig; CHECK("the pathological pattern finished", 0); _exit(1); }

int main(void)
{
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        int got = fnmatch(cases[i].pattern, cases[i].string, cases[i].flags);
        /* On a failed check the string is printed too, since the pattern alone does not show which
           case failed. */
        if (!CHECK_INT(cases[i].pattern, got, cases[i].want)) {
            check_put("  against ");
            check_put(cases[i].string);
            check_put("\n");
        }
    }
    CHECK("FNM_FILE_NAME is FNM_PATHNAME", FNM_FILE_NAME == FNM_PATHNAME);
    CHECK_INT("x/*/y under FNM_FILE_NAME", fnmatch("x/*", "x/y/z", FNM_FILE_NAME), FNM_NOMATCH);

    /* Each '*' may take any part of the run: tried naively, that is some
       1000^7 ways to fail. */
    signal(SIGALRM, on_alarm);
    /* 60 seconds bounds the three calls below; a matcher that backtracks naively would not finish
       in that time. */
    alarm(60);
    memset(many_a, 'a', 1000);
    /* The string has no 'b', so no split of the run can match. */
    CHECK_INT("*a*a*a*a*a*a*a*b against 1000 a", fnmatch("*a*a*a*a*a*a*a*b", many_a, 0), FNM_NOMATCH);
    /* Seven 'a's fit in a run of 1000, so this matches. */
    CHECK_INT("*a*a*a*a*a*a*a against 1000 a", fnmatch("*a*a*a*a*a*a*a", many_a, 0), 0);
    /* The string has no '/' and no leading '.', so these flags must give the same result and the
       same bounded time. */
    CHECK_INT("the same per component", fnmatch("*a*a*a*a*a*a*a*b", many_a, FNM_PATHNAME | FNM_PERIOD), FNM_NOMATCH);
    /* The alarm is cancelled once all three calls have returned. */
    alarm(0);
    return check_done("fnmatch");
}
