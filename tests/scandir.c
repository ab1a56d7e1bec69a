/* scandir and alphasort: every entry the filter keeps, each copy cut after
   its name, sorted or in the directory's order; an empty result; failures
   that return nothing; errno kept on success. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"

#define MANY 300

/* Counts the calls to no_dots; small resets it before a scan and expects 7, one call per entry of
   the directory. */
static int filtered;
static int no_dots(const struct dirent *e)
{
    filtered++;
    return e->d_name[0] != '.';
}
static int nothing(const struct dirent *e)
{
    (void)e;
    return 0;
}
/* Swapping the arguments of alphasort sorts descending, so the kept names come out "c bb a B":
   byte order puts 'B' before every lowercase letter. */
static int reversed(const struct dirent **a, const struct dirent **b)
{
    return alphasort(b, a);
}

/* Frees the entries from the last back to the first, then the array; with n of 0 only the array is
   freed. */
static void release(struct dirent **list, int n)
{
    while (n > 0)
        free(list[--n]);
    free(list);
}

/* The names joined by spaces. */
static char joined[256];
static const char *join(struct dirent **list, int n)
{
    int i;
    joined[0] = 0;
    /* Stops before a name that, with its space and the terminator, would overflow joined, so later
       names are dropped silently. */
    for (i = 0; i < n && strlen(joined) + strlen(list[i]->d_name) + 2 < sizeof joined; i++) {
        if (i)
            strcat(joined, " ");
        strcat(joined, list[i]->d_name);
    }
    return joined;
}

static void small(void)
{
    struct dirent **list = 0;
    int n, i, fitted = 1;

    errno = 4321;
    n = scandir("scandir.tmp/small", &list, 0, alphasort);
    CHECK_STR("every entry, in byte order", join(list, n), ". .. .x B a bb c");
    CHECK_INT("errno kept", errno, 4321);
    for (i = 0; i < n; i++)
        fitted &= BLOCK_BYTES(list[i]) < sizeof(struct dirent);
    CHECK("each copy is cut after its name", fitted);
    /* In byte order list[0] is "." and list[3] is "B", the directory and one of the regular files
       made by main. */
    CHECK("with its type", n == 7 && list[3]->d_type == DT_REG && list[0]->d_type == DT_DIR);
    release(list, n);

    filtered = 0;
    n = scandir("scandir.tmp/small", &list, no_dots, reversed);
    CHECK_STR("filtered, in the caller's order", join(list, n), "c bb a B");
    CHECK_INT("the filter sees every entry", filtered, 7);
    release(list, n);

    list = 0;
    n = scandir("scandir.tmp/small", &list, nothing, alphasort);
    CHECK_INT("nothing kept", n, 0);
    free(list);

    /* A null comparison leaves the directory's order, so only the count is checked: a, B, bb and
       c. */
    n = scandir("scandir.tmp/small", &list, no_dots, 0);
    CHECK_INT("unsorted", n, 4);
    release(list, n);
}

static void many(void)
{
    struct dirent **list;
    char name[64];
    int i, n, ordered = 1;
    /* Every name is 46 bytes: two varying letters at offsets 17 and 18, then 'n' up to the
       terminator at 63, which is sizeof name - 18. The letter pairs from i % 26 and i / 26 keep
       all 300 distinct. */
    memset(name, 'n', sizeof name);
    name[sizeof name - 1] = 0;
    for (i = 0; i < MANY; i++) {
        memcpy(name, "scandir.tmp/many/", 17);
        name[17] = (char)('a' + i % 26);
        name[18] = (char)('a' + i / 26);
        close(open(name, O_CREAT | O_WRONLY, 0600));
    }
    n = scandir("scandir.tmp/many", &list, no_dots, alphasort);
    CHECK_INT("300 long names over several reads", n, MANY);
    for (i = 1; i < n; i++)
        ordered &= strcmp(list[i - 1]->d_name, list[i]->d_name) < 0;
    CHECK("sorted", ordered && n == MANY && strlen(list[0]->d_name) == sizeof name - 18);
    for (i = 0; i < n; i++) {
        memcpy(name, "scandir.tmp/many/", 17);
        strcpy(name + 17, list[i]->d_name);
        unlink(name);
    }
    release(list, n);
}

static void failures(void)
{
    static const struct { const char *path; int error; } cases[] = {
        { "scandir.tmp/none", ENOENT },
        { "scandir.tmp/small/c", ENOTDIR },
        { "", ENOENT },
    };
    unsigned i;
    for (i = 0; i < COUNT(cases); i++) {
        /* The list pointer starts as its own address, a sentinel that shows a failing scandir left
           it unwritten. */
        struct dirent **list = (struct dirent **)&list;
        errno = 0;
        CHECK_INT(cases[i].path, scandir(cases[i].path, &list, 0, alphasort), -1);
        CHECK_INT(cases[i].path, errno, cases[i].error);
        CHECK(cases[i].path, list == (struct dirent **)&list);
    }
}

int main(void)
{
    static const char *const names[] = { "scandir.tmp/small/a", "scandir.tmp/small/B", "scandir.tmp/small/c",
                                         "scandir.tmp/small/bb", "scandir.tmp/small/.x" };
    unsigned i;
    /* The many directory is empty again when rmdir runs, because many unlinked each file it
       created. */
    mkdir("scandir.tmp", 0700);
    mkdir("scandir.tmp/small", 0700);
    mkdir("scandir.tmp/many", 0700);
    for (i = 0; i < COUNT(names); i++)
        close(open(names[i], O_CREAT | O_WRONLY, 0600));
    small();
    many();
    failures();
    for (i = 0; i < COUNT(names); i++)
        unlink(names[i]);
    rmdir("scandir.tmp/small");
    rmdir("scandir.tmp/many");
    rmdir("scandir.tmp");
    return check_done("scandir");
}
