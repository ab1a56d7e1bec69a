/* getopt over vectors of the POSIX forms: clusters, arguments in the same
   or the next element, missing arguments with and without a leading ':',
   "--", no reordering, and rescanning by setting optind back. */
#include <unistd.h>
#include "check.h"

struct step { int result, optind; const char *optarg; int optopt; };

static const struct {
    const char *name;
    const char *optstring;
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

int main(void)
{
    unsigned int v, s;
    for (v = 0; v < sizeof vectors / sizeof vectors[0]; v++) {
        optind = 1;
        optarg = 0;
        optopt = 0;
        for (s = 0; s < 6 && (s == 0 || vectors[v].steps[s - 1].result != -1) && vectors[v].steps[s].result; s++) {
            const struct step *want = &vectors[v].steps[s];
            int got = getopt(5, vectors[v].argv, vectors[v].optstring);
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
        CHECK_INT("a rescan finds the option again", getopt(2, argv, "o:f"), 'o');
        CHECK_STR("with its argument", optarg, "file");
        CHECK_INT("and moves past the element", optind, 2);
    }
    {
        /* two elements that are one string are still two elements */
        static char same[] = "-ofile";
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
        CHECK_INT("argc has no effect", getopt(4, argv, "ab"), 'a');
        CHECK_INT("the null ends the scan", getopt(4, argv, "ab"), -1);
    }
    {
        char *argv[] = { "prog", "-b", 0 };
        optind = 1;
        optarg = "kept";
        CHECK_INT("an option without argument", getopt(2, argv, "b"), 'b');
        CHECK_STR("does not clear optarg", optarg, "kept");
    }
    return check_done("getopt");
}
