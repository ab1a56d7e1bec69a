/* getopt over vectors of the POSIX forms: clusters, arguments in the same
   or the next element, missing arguments with and without a leading ':',
   "--", no reordering, and rescanning by setting optind back; a leading '+'
   and opterr, which change nothing. getopt_long and getopt_long_only over
   vectors of long options: exact names and abbreviations, ambiguity, the
   three argument rules, flags, longindex, and short options among them. */
#include <getopt.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

/* One expected getopt call: its return value and optind afterwards, plus optarg (compared as a
   string only when non-null) and optopt (compared only when non-zero). A zero result marks the end
   of a vector's steps. */
struct step { int result, optind; const char *optarg; int optopt; };

/* Each row gives an optstring, a null-terminated argv, and the calls expected in order. In
   "'--foo'" the element is read as a cluster of letters: '-' is unknown, 'f' matches, and each 'o'
   is unknown, so optind stays 1 until the last letter is consumed. */
static const struct {
    const char *name;
    const char *optstring;
    /* Six slots leave room for the trailing null even in the longest row, which has four elements
       after the program name; main relies on that null when it looks at argv[k + 1]. */
    char *argv[6];
    struct step steps[6];
} vectors[] = {
    { "cluster", "ab", { "prog", "-ab", "file", 0 },
      { { 'a', 1, 0, 0 }, { 'b', 2, 0, 0 }, { -1, 2, 0, 0 } } },
    { "argument in the element", "o:", { "prog", "-ofile", 0 },
      { { 'o', 2, "file", 0 }, { -1, 2, 0, 0 } } },
    { "argument in the next element", "o:", { "prog", "-o", "file", 0 },
      { { 'o', 3, "file", 0 }, { -1, 3, 0, 0 } } },
    { "missing argument", "o:", { "prog", "-o", 0 },
      { { '?', 2, 0, 'o' }, { -1, 2, 0, 0 } } },
    { "missing argument with ':'", ":o:", { "prog", "-o", 0 },
      { { ':', 2, 0, 'o' } } },
    { "unknown option", "ab", { "prog", "-x", 0 },
      { { '?', 2, 0, 'x' }, { -1, 2, 0, 0 } } },
    { "unknown option in a cluster", "ab", { "prog", "-xa", 0 },
      { { '?', 1, 0, 'x' }, { 'a', 2, 0, 0 } } },
    { "':' is never an option", "a:", { "prog", "-:", 0 },
      { { '?', 2, 0, ':' } } },
    { "'--' ends the options", "a", { "prog", "--", "-a", 0 },
      { { -1, 2, 0, 0 } } },
    { "'-' alone is no option", "a", { "prog", "-", 0 },
      { { -1, 1, 0, 0 } } },
    { "no reordering", "ab", { "prog", "-a", "x", "-b", 0 },
      { { 'a', 2, 0, 0 }, { -1, 2, 0, 0 } } },
    { "'--foo'", "f", { "prog", "--foo", 0 },
      { { '?', 1, 0, '-' }, { 'f', 1, 0, 0 }, { '?', 1, 0, 'o' }, { '?', 2, 0, 'o' }, { -1, 2, 0, 0 } } },
    { "an option with an argument ends its cluster", "ab:c", { "prog", "-abc", "-c", 0 },
      { { 'a', 1, 0, 0 }, { 'b', 2, "c", 0 }, { 'c', 3, 0, 0 }, { -1, 3, 0, 0 } } },
};

/* Sends stderr into a pipe while getopt meets an unknown option, '+' used as an option and a
   missing argument. With opterr both 1 and 0, the test requires that no byte reaches the pipe. */
static void plus_and_opterr(void)
{
    /* Keeps the real stderr so fd 2 can be restored before the pipe is read. */
    int p[2], saved = dup(2);
    char buf[8];
    CHECK_INT("opterr starts at 1", opterr, 1);
    pipe(p);
    /* From here on, any diagnostic written to fd 2 lands in the pipe. */
    dup2(p[1], 2);
    {
        char *argv[] = { "prog", "-x", "-+", "-o", 0 };
        optind = 1;
        /* The leading '+' is not an option letter, so the next call sees "-+" as unknown and sets
           optopt to '+'. */
        CHECK_INT("an unknown option", getopt(4, argv, "+o:"), '?');
        CHECK_INT("'+' is no option", getopt(4, argv, "+o:"), '?');
        CHECK_INT("optopt", optopt, '+');
        /* The same scan goes on with a different optstring; the ':' after '+' still selects ':'
           for the missing argument of "-o". */
        CHECK_INT("a missing argument", getopt(4, argv, "+:o:"), ':');
        opterr = 0;
        optind = 1;
        CHECK_INT("opterr 0: the same", getopt(4, argv, "+o:"), '?');
    }
    /* Restoring fd 2 and closing both other write ends comes before the read, so an empty pipe
       reads 0 (end of file) instead of blocking. */
    dup2(saved, 2);
    close(saved);
    close(p[1]);
    CHECK_INT("nothing was printed", read(p[0], buf, sizeof buf), 0);
    close(p[0]);
    /* Puts opterr back so later tests start from its initial value. */
    opterr = 1;
}

/* Target of the quiet and quell entries. getopt_long stores 7 here and returns 0; it is cleared
   before each step. */
static int flag;
/* The trailing comments are the longindex values the steps expect. "verbose" and "verify" share
   "ver", which makes "--ver" ambiguous. "quiet" and "quell" share "qu" but set the same flag to
   the same value, so "--qu" is accepted as the first of them (index 4). The all-zero entry ends
   the table. */
static const struct option longs[] = {
    { "verbose", no_argument, 0, 'v' },         /* 0 */
    { "verify", no_argument, 0, 'V' },          /* 1 */
    { "output", required_argument, 0, 'o' },    /* 2 */
    { "color", optional_argument, 0, 'c' },     /* 3 */
    { "quiet", no_argument, &flag, 7 },         /* 4 */
    { "quell", no_argument, &flag, 7 },         /* 5: acts as quiet does */
    { "all", no_argument, 0, 'A' },             /* 6 */
    { 0, 0, 0, 0 }
};

/* optopt is 0 in a step when it must be left alone, ZERO when it must be 0 */
struct long_step { int result, optind; const char *optarg; int optopt, longindex; };
/* A sentinel that differs from 0, so a step can tell "optarg must be null" apart from "optarg is
   not checked". */
#define NO_ARG ((const char *)1)    /* optarg must be null */
/* Lies outside the range of any option character, so it cannot be confused with one. */
#define ZERO 0x100
/* Written into optopt before each call, so a step whose optopt is 0 can detect any write to it. */
#define UNTOUCHED (-5)

/* only selects getopt_long_only. After the first step, a step with optind 0 is unused, because
   every real step leaves optind at 1 or more. */
static const struct {
    const char *name;
    int only;
    const char *optstring;
    char *argv[7];
    struct long_step steps[4];
} long_vectors_table[] = {
    { "exact", 0, "ab:", { "p", "--verbose", "--verify", 0 },
      { { 'v', 2, NO_ARG, 0, 0 }, { 'V', 3, NO_ARG, 0, 1 }, { -1, 3, 0, 0, -1 } } },
    { "abbreviation", 0, "ab:", { "p", "--verb", "--verif", 0 }, { { 'v', 2, 0, 0, 0 }, { 'V', 3, 0, 0, 1 } } },
    { "ambiguous", 0, "ab:", { "p", "--ver", 0 }, { { '?', 2, 0, ZERO, -1 }, { -1, 2, 0, 0, -1 } } },
    { "alike: the first", 0, "ab:", { "p", "--qu", 0 }, { { 0, 2, 0, 0, 4 } } },
    { "unknown", 0, "ab:", { "p", "--nothing", "-a", 0 }, { { '?', 2, 0, ZERO, -1 }, { 'a', 3, 0, 0, -1 } } },
    { "no name", 0, "ab:", { "p", "--=x", 0 }, { { '?', 2, 0, ZERO, -1 } } },
    { "=value", 0, "ab:", { "p", "--output=file", 0 }, { { 'o', 2, "file", 0, 2 } } },
    { "=", 0, "ab:", { "p", "--out=", 0 }, { { 'o', 2, "", 0, 2 } } },
    { "the next element", 0, "ab:", { "p", "--output", "file", "x", 0 },
      { { 'o', 3, "file", 0, 2 }, { -1, 3, 0, 0, -1 } } },
    { "missing argument", 0, "ab:", { "p", "--output", 0 }, { { '?', 2, 0, 'o', -1 } } },
    { "missing argument with ':'", 0, ":ab:", { "p", "--output", 0 }, { { ':', 2, 0, 'o', -1 } } },
    { "missing argument with '+:'", 0, "+:ab:", { "p", "--output", 0 }, { { ':', 2, 0, 'o', -1 } } },
    { "optional, absent", 0, "ab:", { "p", "--color", "red", 0 }, { { 'c', 2, NO_ARG, 0, 3 }, { -1, 2, 0, 0, -1 } } },
    { "optional, given", 0, "ab:", { "p", "--color=red", 0 }, { { 'c', 2, "red", 0, 3 } } },
    { "an argument for none", 0, "ab:", { "p", "--verbose=x", 0 }, { { '?', 2, 0, 'v', -1 } } },
    { "short among long", 0, "ab:", { "p", "-ab", "x", "--all", "op", "--verify", 0 },
      { { 'a', 1, 0, 0, -1 }, { 'b', 3, "x", 0, -1 }, { 'A', 4, 0, 0, 6 }, { -1, 4, 0, 0, -1 } } },
    { "'--' ends", 0, "ab:", { "p", "--", "--verbose", 0 }, { { -1, 2, 0, 0, -1 } } },
    { "'-' is an operand", 0, "ab:", { "p", "-", 0 }, { { -1, 1, 0, 0, -1 } } },
    { "one dash: letters", 0, "ab:", { "p", "-verbose", 0 },
      { { '?', 1, 0, 'v', -1 }, { '?', 1, 0, 'e', -1 }, { '?', 1, 0, 'r', -1 }, { 'b', 2, "ose", 0, -1 } } },
    { "only: one dash", 1, "ab:", { "p", "-verbose", "-verif", 0 }, { { 'v', 2, 0, 0, 0 }, { 'V', 3, 0, 0, 1 } } },
    { "only: two dashes", 1, "ab:", { "p", "--all", 0 }, { { 'A', 2, 0, 0, 6 } } },
    { "only: a lone letter", 1, "ab:", { "p", "-a", 0 }, { { 'a', 2, 0, 0, -1 } } },
    { "only: a long name first", 1, "ab:", { "p", "-al", 0 }, { { 'A', 2, 0, 0, 6 } } },
    { "only: else a cluster", 1, "ab:", { "p", "-ab", "x", 0 }, { { 'a', 1, 0, 0, -1 }, { 'b', 3, "x", 0, -1 } } },
    { "only: neither", 1, "ab:", { "p", "-x", 0 }, { { '?', 2, 0, ZERO, -1 } } },
    { "only: an abbreviation's argument", 1, "ab:", { "p", "-o", "f", 0 }, { { 'o', 3, "f", 0, 2 } } },
};

/* Runs each long vector from optind 1 and checks the result, optind, longindex, optarg, optopt and
   the flag after every call. */
static void long_vectors(void)
{
    unsigned int v, s;
    for (v = 0; v < COUNT(long_vectors_table); v++) {
        optind = 1;
        for (s = 0; s < 4 && (s == 0 || long_vectors_table[v].steps[s].optind); s++) {
            const struct long_step *want = &long_vectors_table[v].steps[s];
            const char *name = long_vectors_table[v].name;
            int index = -1, got;
            /* Sentinels before each call show whether getopt_long wrote optarg, optopt or flag. */
            optarg = (char *)"before";
            optopt = UNTOUCHED;
            flag = 0;
            /* Both functions take the same arguments, so the table's only field just picks which
               one is called. */
            got = (long_vectors_table[v].only ? getopt_long_only : getopt_long)(
                6, long_vectors_table[v].argv, long_vectors_table[v].optstring, longs, &index);
            CHECK_INT(name, got, want->result);
            CHECK_INT(name, optind, want->optind);
            /* index starts at -1, so an expected -1 means longindex was not written; this is the
               case for short options, errors and the end of the scan. */
            CHECK_INT(name, index, want->longindex);
            if (want->optarg == NO_ARG)
                CHECK(name, optarg == 0);
            else if (want->optarg)
                CHECK_STR(name, optarg, want->optarg);
            /* Maps the step's encoding: 0 means optopt must still be UNTOUCHED, ZERO means it must
               be 0, and anything else is the exact value, such as 'o' for "--output" with no
               argument. */
            CHECK_INT(name, optopt, want->optopt == 0 ? UNTOUCHED : want->optopt == ZERO ? 0 : want->optopt);
            /* Only the quiet and quell entries can return 0. */
            if (got == 0)
                CHECK_INT(name, flag, 7);
            if (got == -1)
                break;
        }
    }
}

static void long_details(void)
{
    {
        char *argv[] = { "p", "--quiet", "--verbose", 0 };
        optind = 1;
        flag = 0;
        /* A null longindex is accepted; the flag entry sets flag and returns 0. */
        CHECK_INT("a null longindex", getopt_long(3, argv, "", longs, 0), 0);
        CHECK_INT("a flag is set", flag, 7);
        CHECK_INT("a value is the result", getopt_long(3, argv, "", longs, 0), 'v');
    }
    {
        char *argv[] = { "p", "--all", "-a", 0 };
        optind = 1;
        optopt = UNTOUCHED;
        /* With no table every long name is unknown and optopt becomes 0, while short letters are
           still parsed. */
        CHECK_INT("no table: every name unknown", getopt_long(3, argv, "a", 0, 0), '?');
        CHECK_INT("optopt 0", optopt, 0);
        CHECK_INT("letters still work", getopt_long(3, argv, "a", 0, 0), 'a');
    }
    {
        /* a cluster begun by getopt goes on in getopt_long and back */
        char *argv[] = { "p", "-abc", "--all", 0 };
        /* The position inside "-abc" is state shared by both functions, so the letters continue
           across calls, and "--all" is then reached at optind 2, which leaves optind at 3. */
        optind = 1;
        CHECK_INT("getopt", getopt(3, argv, "abc"), 'a');
        CHECK_INT("getopt_long goes on", getopt_long(3, argv, "abc", longs, 0), 'b');
        CHECK_INT("getopt goes on", getopt(3, argv, "abc"), 'c');
        CHECK_INT("then the long option", getopt_long(3, argv, "abc", longs, 0), 'A');
        CHECK_INT("optind is shared", optind, 3);
    }
}

int main(void)
{
    /* The outer loop's header steps k over each element after the program name, up to the last
       non-null one, then moves to the next vector with k back at 1. So every vector runs once per
       element. */
    unsigned int v, s, k;
    /* each vector once with every element in turn ending just before an
       inaccessible page */
    for (v = 0, k = 1; v < COUNT(vectors); k = vectors[v].argv[k + 1] ? k + 1 : (v++, 1)) {
        char *argv[6];
        /* The copy leaves the table intact, so each pass moves only element k. */
        memcpy(argv, vectors[v].argv, sizeof argv);
        argv[k] = (char *)check_at_page(argv[k]);
        /* Resetting the shared globals makes each pass a fresh scan and keeps unchecked values
           from carrying over. */
        optind = 1;
        optarg = 0;
        optopt = 0;
        /* Stops after a step that returned -1, at a zero result, or after six steps. */
        for (s = 0; s < 6 && (s == 0 || vectors[v].steps[s - 1].result != -1) && vectors[v].steps[s].result; s++) {
            const struct step *want = &vectors[v].steps[s];
            /* argc is always 5; the null after the last element ends the scan first. */
            int got = getopt(5, argv, vectors[v].optstring);
            CHECK_INT(vectors[v].name, got, want->result);
            CHECK_INT(vectors[v].name, optind, want->optind);
            if (want->optarg)
                CHECK_STR(vectors[v].name, optarg, want->optarg);
            if (want->optopt)
                CHECK_INT(vectors[v].name, optopt, want->optopt);
        }
    }

    {
        char *argv[] = { "prog", "-a", 0 };
        optind = 1;
        CHECK_INT("scan", getopt(2, argv, "a"), 'a');
        CHECK_INT("scan ends", getopt(2, argv, "a"), -1);
        /* Setting optind back to 1 starts a new scan from the first element. */
        optind = 1;
        CHECK_INT("setting optind back scans again", getopt(2, argv, "a"), 'a');
        CHECK_INT("from its first option", optind, 2);
    }
    {
        /* an argument in the element uses it up: a rescan starts at its option */
        char *argv[] = { "prog", "-ofile", 0 };
        optind = 1;
        CHECK_INT("argument in the element", getopt(2, argv, "o:f"), 'o');
        CHECK_INT("then the end", getopt(2, argv, "o:f"), -1);
        optind = 1;
        optarg = 0;
        /* The argument was taken from inside "-ofile", so the rescan returns 'o' again with optarg
           "file" and optind 2. */
        CHECK_INT("a rescan finds the option again", getopt(2, argv, "o:f"), 'o');
        CHECK_STR("with its argument", optarg, "file");
        CHECK_INT("and moves past the element", optind, 2);
    }
    {
        /* two elements that are one string are still two elements */
        static char same[] = "-ofile";
        /* Both elements point to one array; getopt must still treat them as two separate elements. */
        char *argv[] = { "prog", same, same, 0 };
        optind = 1;
        CHECK_INT("first of two equal elements", getopt(3, argv, "o:f"), 'o');
        optarg = 0;
        CHECK_INT("second of two equal elements", getopt(3, argv, "o:f"), 'o');
        CHECK_STR("with its argument", optarg, "file");
        CHECK_INT("past both", optind, 3);
    }
    {
        char *argv[] = { "prog", "-a", 0, "-b", 0 };
        optind = 1;
        /* argc says 4, but the null in argv[2] ends the scan before "-b". */
        CHECK_INT("argc has no effect", getopt(4, argv, "ab"), 'a');
        CHECK_INT("the null ends the scan", getopt(4, argv, "ab"), -1);
    }
    {
        char *argv[] = { "prog", "-b", 0 };
        optind = 1;
        /* 'b' takes no argument, so the value stored here must survive the call. */
        optarg = "kept";
        CHECK_INT("an option without argument", getopt(2, argv, "b"), 'b');
        CHECK_STR("does not clear optarg", optarg, "kept");
    }
    /* Each of these sets optind itself; plus_and_opterr puts opterr back to 1 before returning. */
    plus_and_opterr();
    long_vectors();
    long_details();
    return check_done("getopt");
}
