/* glob on a tree of its own: wildcards per component, leading periods,
   escapes, trailing slashes, the flags one by one, brace alternatives and
   their bound, home directories, the error function, the vector's layout
   under GLOB_DOOFFS and GLOB_APPEND, and errno kept on success. */
#include <errno.h>
#include <fcntl.h>
#include <glob.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"

/* The tree every pattern runs against. The names "a[b" and "x{y" hold pattern characters, so an
   unclosed bracket or brace can match itself literally. ".hid" is the only name with a leading
   period, and "a/y" and "b/z" give one file each inside two of the directories. */
static const char *const files[] = { "a/y", "b/z", "f1", "f2", ".hid", "a[b", "x{y" };
static const char *const dirs[] = { "a", "a/x", "b", "c" };
/* Each pair is a target and then the link's name. "la" reaches the directory a, "dang" points at
   nothing, and "loop" points at itself, so opening "loop" as a directory fails with ELOOP, as the
   error cases expect. */
static const char *const links[][2] = { { "a", "la" }, { "nowhere", "dang" }, { "loop", "loop" } };

/* The paths of a result joined by spaces. */
static char joined[512];
/* Joins the gl_pathc paths that follow the gl_offs leading slots, with single spaces between them,
   into one static buffer that the next call overwrites. When gl_pathc is 0, the vector is never
   read and the result is "". */
static const char *join(const glob_t *g)
{
    size_t i, n = 0;
    joined[0] = 0;
    for (i = 0; i < g->gl_pathc; i++) {
        const char *p = g->gl_pathv[g->gl_offs + i];
        size_t len = strlen(p);
        /* The 2 counts the separator and the final null. With n 500 and len 10 the sum is exactly
           512, so it still fits: the space goes at 500, the path at 501 to 510 and the null at
           511. A path that does not fit ends the list there. */
        if (n + len + 2 > sizeof joined)
            break;
        if (i)
            joined[n++] = ' ';
        memcpy(joined + n, p, len + 1);
        n += len;
    }
    return joined;
}

/* One row per call: the pattern, the flags, the expected return value, and the expected paths as
   join gives them, in sorted order. Under GLOB_BRACE each alternative's matches are sorted apart,
   so "{b,a}*" yields b before a. */
static const struct {
    const char *pattern;
    int flags, result;
    const char *paths;
} cases[] = {
    { "*", 0, 0, "a a[b b c dang f1 f2 la loop x{y" },
    { ".*", 0, 0, ". .. .hid" },
    { "*", GLOB_PERIOD, 0, ". .. .hid a a[b b c dang f1 f2 la loop x{y" },
    { "f?", 0, 0, "f1 f2" },
    { "[ab]", 0, 0, "a b" },
    { "[!a-c]*", 0, 0, "dang f1 f2 la loop x{y" },
    { "*/", 0, 0, "a/ b/ c/ la/" },
    { "*/*", 0, 0, "a/x a/y b/z la/x la/y" },
    { "*/x", 0, 0, "a/x la/x" },
    { "./f*", 0, 0, "./f1 ./f2" },
    { "a//*", 0, 0, "a//x a//y" },
    { "*/*/*", 0, GLOB_NOMATCH, "" },
    { "f1", 0, 0, "f1" },                       /* a plain path is looked up */
    { "dang", 0, 0, "dang" },                   /* a link to nothing exists */
    { "f1/", 0, GLOB_NOMATCH, "" },             /* a trailing slash asks for a directory */
    { "la/", 0, 0, "la/" },
    { "a[b", 0, 0, "a[b" },                     /* an unclosed bracket is itself */
    { "a\\[b", 0, 0, "a[b" },
    { "a\\[b", GLOB_NOESCAPE, GLOB_NOMATCH, "" },
    { "f\\1", 0, 0, "f1" },
    { "nothere", 0, GLOB_NOMATCH, "" },
    { "nothere/*", 0, GLOB_NOMATCH, "" },
    { "f1/*", 0, GLOB_NOMATCH, "" },
    { "", 0, GLOB_NOMATCH, "" },
    { "no*", GLOB_NOCHECK, 0, "no*" },          /* the pattern as it was written */
    { "n\\o", GLOB_NOCHECK, 0, "n\\o" },
    { "nothere", GLOB_NOMAGIC, 0, "nothere" },
    { "no*", GLOB_NOMAGIC, GLOB_NOMATCH, "" },
    { "no[", GLOB_NOMAGIC, GLOB_NOMATCH, "" },
    { "*", GLOB_MARK, 0, "a/ a[b b/ c/ dang f1 f2 la/ loop x{y" },
    { "*/", GLOB_MARK, 0, "a/ b/ c/ la/" },
    { "a", GLOB_MARK, 0, "a/" },
    { "*", GLOB_ONLYDIR, 0, "a b c la" },
    { "a/*", GLOB_ONLYDIR | GLOB_MARK, 0, "a/x/" },
    { "{b,a}*", GLOB_BRACE, 0, "b a a[b" },     /* each alternative sorted apart */
    { "{a,{b,c}}", GLOB_BRACE, 0, "a b c" },
    { "{f,a}{1,/y}", GLOB_BRACE, 0, "f1 a/y" },
    { "a{,}", GLOB_BRACE, 0, "a a" },
    { "{}f1", GLOB_BRACE, 0, "f1" },
    { "x{y", GLOB_BRACE, 0, "x{y" },            /* an unclosed brace is itself */
    { "{a,b", GLOB_BRACE | GLOB_NOCHECK, 0, "{a,b" },
    { "\\{a,b}", GLOB_BRACE, GLOB_NOMATCH, "" },
    { "{a,b}", 0, GLOB_NOMATCH, "" },           /* braces only when asked for */
    { "{nothere,zz}", GLOB_BRACE | GLOB_NOCHECK, 0, "{nothere,zz}" },
    { "{nothere,f1}", GLOB_BRACE | GLOB_NOCHECK, 0, "f1" },
    /* 1023 braces met and 2046 alternatives taken; then twice as many */
    { "{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}", GLOB_BRACE, GLOB_NOMATCH, "" },
    { "{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}{a,b}", GLOB_BRACE, GLOB_NOSPACE, "" },
    { "~", 0, GLOB_NOMATCH, "" },               /* a tilde only when asked for */
    { "~nobody-here", GLOB_TILDE, GLOB_NOMATCH, "" },
    { "~nobody-here", GLOB_TILDE | GLOB_NOCHECK, 0, "~nobody-here" },
    { "~nobody-here", GLOB_TILDE_CHECK | GLOB_NOCHECK, 0, "~nobody-here" },
};

/* No row uses GLOB_DOOFFS or GLOB_APPEND, so g needs no setup. join still reads gl_offs, which the
   vector test expects glob to set to 0 when GLOB_DOOFFS is absent. */
static void table(void)
{
    unsigned i;
    for (i = 0; i < COUNT(cases); i++) {
        glob_t g;
        int r = glob(cases[i].pattern, cases[i].flags, 0, &g);
        CHECK_INT(cases[i].pattern, r, cases[i].result);
        CHECK_STR(cases[i].pattern, join(&g), cases[i].paths);
        /* Whenever a vector exists, the slot after the last path must hold a null pointer. */
        CHECK(cases[i].pattern, g.gl_pathv == 0 || g.gl_pathv[g.gl_pathc] == 0);
        globfree(&g);
    }
}

/* A pattern of many unclosed braces is bounded too. */
static void unclosed(void)
{
    /* The array is static, so it starts zeroed. After the first memset, byte 4095 is still the
       terminator. The second memset leaves only the last byte zero, which gives 20000 braces. */
    static char pattern[20001];
    glob_t g;
    memset(pattern, '{', 4095);
    /* An unclosed brace stands for itself, so 4095 of them only look for one file of that name and
       find none. 20000 must instead reach the bound and fail with GLOB_NOSPACE. */
    CHECK_INT("4095 unclosed braces", glob(pattern, GLOB_BRACE, 0, &g), GLOB_NOMATCH);
    memset(pattern, '{', sizeof pattern - 1);
    CHECK_INT("20000 of them", glob(pattern, GLOB_BRACE, 0, &g), GLOB_NOSPACE);
    globfree(&g);
}

static void nosort(void)
{
    glob_t g;
    size_t i;
    int seen = 0;
    CHECK_INT("GLOB_NOSORT", glob("*", GLOB_NOSORT, 0, &g), 0);
    /* 10 is the number of names the sorted "*" row lists. Only the count and the presence of f1
       are checked, not any order. */
    CHECK_INT("finds the same", g.gl_pathc, 10);
    for (i = 0; i < g.gl_pathc; i++)
        seen |= strcmp(g.gl_pathv[i], "f1") == 0;
    CHECK("in the directory's order", seen);
    globfree(&g);
    CHECK("globfree leaves an empty record", g.gl_pathc == 0 && g.gl_pathv == 0);
}

static void vector(void)
{
    glob_t g;
    int i, all = 1;
    char want[8];

    /* GLOB_DOOFFS reads gl_offs from the caller, so it is set before the call. */
    g.gl_offs = 2;
    CHECK_INT("GLOB_DOOFFS", glob("f*", GLOB_DOOFFS, 0, &g), 0);
    CHECK("two null pointers first", g.gl_offs == 2 && g.gl_pathv[0] == 0 && g.gl_pathv[1] == 0);
    /* Two null slots and two paths put the terminating null at index 4. */
    CHECK("then the paths", g.gl_pathc == 2 && strcmp(g.gl_pathv[2], "f1") == 0 && g.gl_pathv[4] == 0);
    CHECK_INT("GLOB_APPEND", glob("b", GLOB_DOOFFS | GLOB_APPEND, 0, &g), 0);
    CHECK_INT("GLOB_APPEND adds", g.gl_pathc, 3);
    /* With GLOB_APPEND, the new path takes the old terminator's slot: 2 offsets plus 2 paths puts
       "b" at index 4. */
    CHECK_STR("after the others", g.gl_pathv[4], "b");
    CHECK_INT("a miss appended", glob("zz", GLOB_DOOFFS | GLOB_APPEND, 0, &g), GLOB_NOMATCH);
    CHECK_INT("adds nothing", g.gl_pathc, 3);
    /* Even i globs "a*", which matches a and a[b (2 paths); odd i globs "f2" (1 path). That gives
       150 × 2 + 150 × 1 = 450, and with the 3 already there the total is 453. */
    for (i = 0; i < 300; i++)
        all &= glob(i % 2 ? "f2" : "a*", GLOB_DOOFFS | GLOB_APPEND | GLOB_NOCHECK, 0, &g) == 0;
    CHECK("300 more calls", all && g.gl_pathc == 453);
    for (i = 0, all = 1; i < 300; i++) {
        /* Each pair of calls adds 3 entries after the 2 offsets and the first 3 paths. An even
           call's "a" starts its pair, and an odd call's "f2" sits 2 further on. For example, i = 5
           gives 2 + 3 + 2 × 3 + 2 = 13. */
        const char *p = g.gl_pathv[2 + 3 + i / 2 * 3 + (i % 2 ? 2 : 0)];
        strcpy(want, i % 2 ? "f2" : "a");
        all &= strcmp(p, want) == 0;
    }
    CHECK("each where it was added", all && g.gl_pathv[2 + 453] == 0 && g.gl_pathv[1] == 0);
    globfree(&g);

    /* gl_offs is set to 5 but GLOB_DOOFFS is not passed, so glob is expected to reset gl_offs to 0
       and put the path first. */
    g.gl_offs = 5;
    CHECK_INT("without GLOB_DOOFFS", glob("f1", 0, 0, &g), 0);
    CHECK("gl_offs is 0", g.gl_offs == 0 && strcmp(g.gl_pathv[0], "f1") == 0);
    globfree(&g);
    CHECK_INT("nothing found", glob("zz", 0, 0, &g), GLOB_NOMATCH);
    CHECK("no vector", g.gl_pathc == 0 && g.gl_pathv == 0);
    globfree(&g);
}

/* Shared between errors and on_error. on_error counts its calls, records the failing path and its
   error, and returns answer. A non-zero answer is expected to make glob stop with GLOB_ABORTED. */
static int calls, answer, last_error;
static char last_path[64];
static int on_error(const char *path, int error)
{
    calls++;
    strcpy(last_path, path);
    last_error = error;
    return answer;
}

static void errors(void)
{
    /* The fields are: pattern, flags, what on_error returns, glob's expected result, the expected
       number of calls, and the last error and path. Opening "loop" fails with ELOOP. With answer 0
       and no GLOB_ERR, glob goes on and finds nothing; answer 1, or GLOB_ERR, aborts instead. */
    static const struct {
        const char *pattern;
        int flags, answer, result, calls, error;
        const char *path;
    } cases[] = {
        { "loop/*", 0, 0, GLOB_NOMATCH, 1, ELOOP, "loop" },
        { "loop/*", 0, 1, GLOB_ABORTED, 1, ELOOP, "loop" },
        { "loop/*", GLOB_ERR, 0, GLOB_ABORTED, 1, ELOOP, "loop" },
        { "*/*", GLOB_ERR, 1, 0, 0, 0, "" },        /* names that are no directories: no error */
        { "nothere//*", 0, 0, GLOB_NOMATCH, 1, ENOENT, "nothere/" },  /* less the slash that ends it */
        { "f1/*", GLOB_ERR, 1, GLOB_NOMATCH, 0, 0, "" },  /* not a directory: no error */
    };
    unsigned i;
    glob_t g;
    for (i = 0; i < COUNT(cases); i++) {
        /* These are reset before each case, so a case that expects no call sees 0 and "". */
        calls = last_error = 0;
        last_path[0] = 0;
        answer = cases[i].answer;
        CHECK_INT(cases[i].pattern, glob(cases[i].pattern, cases[i].flags, on_error, &g), cases[i].result);
        CHECK_INT(cases[i].pattern, calls, cases[i].calls);
        CHECK_INT(cases[i].pattern, last_error, cases[i].error);
        CHECK_STR(cases[i].pattern, last_path, cases[i].path);
        globfree(&g);
    }
    /* GLOB_ERR alone aborts on the unreadable directory, even with no function to ask. */
    CHECK_INT("GLOB_ERR without a function", glob("loop/*", GLOB_ERR, 0, &g), GLOB_ABORTED);
    globfree(&g);
    answer = 0;
    /* errno is set to a value that none of these calls produce, so any change made by glob shows. */
    errno = 1234;
    /* "loop/" fails first. answer 0 lets glob go on to "la/", whose two entries are then the whole
       result. */
    CHECK_INT("a match", glob("{loop/,la/}*", GLOB_BRACE, on_error, &g), 0);
    CHECK_INT("keeps errno, though a directory failed", errno, 1234);
    CHECK_STR("what was found after it", join(&g), "la/x la/y");
    globfree(&g);
}

/* here is the absolute path of the tree. It becomes $HOME, so "~/f*" should find the tree's f1 and
   f2. */
static void homes(const char *here)
{
    glob_t g;
    struct passwd *pw;
    struct stat st;
    char want[300];

    setenv("HOME", here, 1);
    CHECK_INT("~", glob("~", GLOB_TILDE, 0, &g), 0);
    CHECK_STR("is $HOME", join(&g), here);
    globfree(&g);
    strcpy(want, here);
    strcat(want, "/f1 ");
    strcat(want, here);
    strcat(want, "/f2");
    CHECK_INT("~/f*", glob("~/f*", GLOB_TILDE, 0, &g), 0);
    CHECK_STR("in $HOME", join(&g), want);
    globfree(&g);
    setenv("HOME", "/*", 1);
    CHECK_INT("a home directory is no pattern", glob("~", GLOB_TILDE, 0, &g), GLOB_NOMATCH);
    globfree(&g);

    /* With $HOME unset, "~" and "~root" are expected to come from the password database. Each
       check runs only when the entry exists and its directory can be looked up. */
    unsetenv("HOME");
    pw = getpwuid(getuid());
    if (pw && lstat(pw->pw_dir, &st) == 0) {
        CHECK_INT("~ without $HOME", glob("~", GLOB_TILDE_CHECK, 0, &g), 0);
        CHECK_STR("is the user's", join(&g), pw->pw_dir);
        globfree(&g);
    }
    pw = getpwnam("root");
    if (pw && lstat(pw->pw_dir, &st) == 0) {
        strcpy(want, pw->pw_dir);
        CHECK_INT("~root", glob("~root", GLOB_TILDE, 0, &g), 0);
        CHECK_STR("is root's", join(&g), want);
        globfree(&g);
    }
}

/* Builds the tree inside glob.tmp, runs every test there, then removes the tree. */
int main(void)
{
    char here[256];
    unsigned i;

    mkdir("glob.tmp", 0700);
    chdir("glob.tmp");
    /* Directories go first, parents before children ("a" before "a/x"), because the files "a/y"
       and "b/z" need their directories to exist. */
    for (i = 0; i < COUNT(dirs); i++)
        mkdir(dirs[i], 0700);
    for (i = 0; i < COUNT(files); i++)
        close(open(files[i], O_CREAT | O_WRONLY, 0600));
    for (i = 0; i < COUNT(links); i++)
        symlink(links[i][0], links[i][1]);
    /* Taken after the chdir, this is the absolute path of the tree that homes uses as $HOME. */
    getcwd(here, sizeof here);

    table();
    unclosed();
    nosort();
    vector();
    errors();
    homes(here);

    /* The links go first. unlink removes the link itself and not its target. */
    for (i = 0; i < COUNT(links); i++)
        unlink(links[i][1]);
    for (i = 0; i < COUNT(files); i++)
        unlink(files[i]);
    /* Directories are removed in reverse order of creation, so "a/x" goes before "a". */
    for (i = COUNT(dirs); i-- > 0;)
        rmdir(dirs[i]);
    chdir("..");
    rmdir("glob.tmp");
    return check_done("glob");
}
