/* Paths: basename and dirname on the forms the standard lists, and realpath
   over a file tree of the test's own (links relative, absolute, chained,
   looping and dangling; ".." after a link; a file used as a directory; the
   limits on length and on links followed), with the caller's buffer and
   with an allocated one. */
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"

static const struct { const char *path, *dir, *base; } split[] = {
    { "/usr/lib", "/usr", "lib" },
    { "/usr/", "/", "usr" },
    { "usr", ".", "usr" },
    { "usr/", ".", "usr" },
    { "/", "/", "/" },
    { "//", "/", "/" },
    { "///", "/", "/" },
    { ".", ".", "." },
    { "..", ".", ".." },
    { "", ".", "." },
    { "//usr//lib//", "//usr", "lib" },
    { "a//b", "a", "b" },
    { "/a", "/", "a" },
    { "a/b/", "a", "b" },
};

static void components(void)
{
    unsigned int i;
    char buf[32];
    for (i = 0; i < COUNT(split); i++) {
        char *got;
        strcpy(buf, split[i].path);
        got = dirname(buf);
        CHECK_STR(split[i].path, got, split[i].dir);
        strcpy(buf, split[i].path);
        got = basename(buf);
        CHECK_STR(split[i].path, got, split[i].base);
    }
    CHECK_STR("dirname of null", dirname(0), ".");
    CHECK_STR("basename of null", basename(0), ".");
    strcpy(buf, "dir/name//");
    CHECK("basename cuts the trailing slashes in place", basename(buf) == buf + 4 && check_same(buf, "dir/name"));
    strcpy(buf, "dir/name");
    CHECK("dirname cuts in place", dirname(buf) == buf && check_same(buf, "dir"));
    /* nothing is written where nothing changes: constants survive */
    CHECK_STR("a constant path: basename", basename((char *)"/usr/lib"), "lib");
    CHECK_STR("a constant path: dirname", dirname((char *)"/"), "/");
    CHECK_STR("a constant path: dirname of a name", dirname((char *)"name"), ".");
}

static char base[PATH_MAX];     /* the tree's resolved path */
static unsigned int base_len;

static void link_to(const char *target, const char *name)
{
    char path[64];
    strcpy(path, "paths.tmp/");
    strcat(path, name);
    symlink(target, path);
}

/* path is resolved to the tree's path followed by want, or fails with
   error */
struct resolution { const char *path, *want; int error; };

static const struct resolution resolutions[] = {
    { "paths.tmp", "", 0 },
    { "paths.tmp/", "", 0 },
    { "./paths.tmp//dir/./sub/", "/dir/sub", 0 },
    { "paths.tmp/dir/..", "", 0 },
    { "paths.tmp/rel", "/dir/sub", 0 },
    { "paths.tmp/rel/..", "/dir", 0 },                  /* ".." of the target, not of the link */
    { "paths.tmp/dir/up/file", "/file", 0 },
    { "paths.tmp/abs/sub", "/dir/sub", 0 },
    { "paths.tmp/abs/sub/../../file", "/file", 0 },
    { "paths.tmp/c01", "/file", 0 },                    /* 40 links in a row */
    { "paths.tmp/file", "/file", 0 },
    { "paths.tmp/file/", 0, ENOTDIR },
    { "paths.tmp/file/..", 0, ENOTDIR },
    { "paths.tmp/file/x", 0, ENOTDIR },
    { "paths.tmp/missing", 0, ENOENT },
    { "paths.tmp/missing/..", 0, ENOENT },
    { "paths.tmp/dangling", 0, ENOENT },
    { "paths.tmp/loop1", 0, ELOOP },
    { "paths.tmp/self/x", 0, ELOOP },
    { "paths.tmp/c00", 0, ELOOP },                      /* 41 */
    { "", 0, ENOENT },
};

static void check_resolution(const struct resolution *r, const char *got, int error)
{
    if (r->want) {
        char want[PATH_MAX + 64];
        strcpy(want, base);
        strcat(want, r->want);
        CHECK_STR(r->path, got, want);
    } else {
        CHECK(r->path, got == 0);
        CHECK_INT(r->path, error, r->error);
    }
}

static void make_tree(void)
{
    char cwd[PATH_MAX], target[PATH_MAX], name[8];
    int i;
    mkdir("paths.tmp", 0700);
    mkdir("paths.tmp/dir", 0700);
    mkdir("paths.tmp/dir/sub", 0700);
    close(open("paths.tmp/file", O_WRONLY | O_CREAT, 0600));
    getcwd(cwd, sizeof cwd);
    strcpy(base, cwd);
    strcat(base, strcmp(cwd, "/") ? "/paths.tmp" : "paths.tmp");
    base_len = strlen(base);
    link_to("dir/sub", "rel");
    link_to("..", "dir/up");
    strcpy(target, base);
    strcat(target, "/dir");
    link_to(target, "abs");
    link_to("missing", "dangling");
    link_to("loop2", "loop1");
    link_to("loop1", "loop2");
    link_to("self", "self");
    /* c00 -> c01 -> ... -> c40 -> file */
    for (i = 0; i <= 40; i++) {
        name[0] = 'c';
        name[1] = (char)('0' + i / 10);
        name[2] = (char)('0' + i % 10);
        name[3] = 0;
        if (i < 40) {
            target[0] = 'c';
            target[1] = (char)('0' + (i + 1) / 10);
            target[2] = (char)('0' + (i + 1) % 10);
            target[3] = 0;
            link_to(target, name);
        } else {
            link_to("file", name);
        }
    }
}

static void resolving(void)
{
    unsigned int i;
    char buf[PATH_MAX], *got;
    for (i = 0; i < COUNT(resolutions); i++) {
        memset(buf, 'x', sizeof buf);
        errno = 0;
        got = realpath(resolutions[i].path, buf);
        if (got)
            CHECK(resolutions[i].path, got == buf);
        check_resolution(&resolutions[i], got, errno);

        errno = 0;
        got = realpath(resolutions[i].path, 0);
        check_resolution(&resolutions[i], got, errno);
        free(got);
    }
    errno = 0;
    CHECK("null path", realpath(0, buf) == 0);
    CHECK_INT("EINVAL", errno, EINVAL);
    CHECK_STR("the root", realpath("/", buf), "/");
    CHECK_STR("above the root", realpath("/../..", buf), "/");
    CHECK_STR("slashes", realpath("//", buf), "/");
    {
        char path[PATH_MAX + 16], want[PATH_MAX + 16];
        strcpy(path, base);
        strcat(path, "/dir/../file");
        strcpy(want, base);
        strcat(want, "/file");
        errno = 0;
        CHECK_STR("an absolute path", realpath(path, buf), want);
        CHECK_INT("a successful resolution leaves errno alone", errno, 0);
    }
}

/* A path of PATH_MAX bytes with its NUL, a resolved path that would reach
   PATH_MAX, and a link whose target in front of the rest would not fit. */
static void lengths(void)
{
    static char path[PATH_MAX + 300], buf[PATH_MAX], target[PATH_MAX];
    char name[256];
    int fd, next, depth = 0;
    unsigned int len;
    memset(path, '/', PATH_MAX - 1);
    path[PATH_MAX - 1] = 0;
    CHECK_STR("4095 slashes", realpath(path, buf), "/");
    path[PATH_MAX - 1] = '/';
    path[PATH_MAX] = 0;
    errno = 0;
    CHECK("4096 slashes", realpath(path, buf) == 0);
    CHECK_INT("ENAMETOOLONG", errno, ENAMETOOLONG);

    /* directories of 250-byte names under paths.tmp/deep until the resolved
       path is 4000 bytes long; the link "long" names the deepest one */
    memset(name, 'd', 250);
    name[250] = 0;
    fd = open("paths.tmp", O_RDONLY | O_DIRECTORY);
    target[0] = 0;
    for (len = base_len; len < 4000; len += 1 + strlen(name)) {
        /* the last name fills up to 4000; none may be left 1 byte short */
        unsigned int left = 4000 - len;
        name[left <= 251 ? left - 1 : left < 260 ? 200 : 250] = 0;
        mkdirat(fd, name, 0700);
        next = openat(fd, name, O_RDONLY | O_DIRECTORY);
        close(fd);
        fd = next;
        if (target[0])
            strcat(target, "/");
        strcat(target, name);
        depth++;
    }
    close(fd);
    symlinkat(target, AT_FDCWD, "paths.tmp/long");
    CHECK("a resolved path of 4000 bytes", realpath("paths.tmp/long", buf) && strlen(buf) == 4000 && depth > 10);
    strcpy(path, "paths.tmp/long/");
    memset(path + 15, 'x', 95);
    path[110] = 0;
    errno = 0;
    CHECK("one that would be 4096", realpath(path, buf) == 0);
    CHECK_INT("ENAMETOOLONG", errno, ENAMETOOLONG);
    path[109] = 0;
    errno = 0;
    CHECK("4095 would fit: the missing name is found missing", realpath(path, buf) == 0);
    CHECK_INT("ENOENT", errno, ENOENT);

    /* "./" 1900 times: resolves to the tree, but does not fit in front of a
       rest of 2300 bytes */
    for (len = 0; len < 3800; len += 2)
        memcpy(target + len, "./", 2);
    target[len] = 0;
    symlinkat(target, AT_FDCWD, "paths.tmp/dots");
    CHECK_STR("a long target", realpath("paths.tmp/dots", buf), base);
    strcpy(path, "paths.tmp/dots");
    for (len = 14; len < 2300; len += 2)
        memcpy(path + len, "/.", 2);
    path[len] = 0;
    errno = 0;
    CHECK("a long target before a long rest", realpath(path, buf) == 0);
    CHECK_INT("ENAMETOOLONG", errno, ENAMETOOLONG);
}

int main(void)
{
    alarm(60);
    components();
    make_tree();
    resolving();
    lengths();
    return check_done("paths");
}
