/* Directory streams: the end of a directory and after it, every entry once
   over many refills of the handle's buffer, records handed out in place,
   and what a failed opendir or closedir leaves behind; handles on a
   descriptor of the caller's, and positions taken and gone back to. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"

/* the allocator's header word before every block: the block's whole size */

#define FILES 300
#define NAME_LEN 203            /* three digits and 200 letters */

static const char top[] = "dirent.tmp", empty[] = "dirent.tmp/empty", many[] = "dirent.tmp/many",
                  plain[] = "dirent.tmp/plain";

static int is_dot(const char *name) { return name[0] == '.' && name[1] == 0; }
static int is_dotdot(const char *name) { return name[0] == '.' && name[1] == '.' && name[2] == 0; }

/* many/NNNnnn...n */
static void file_name(char *buf, int i)
{
    memcpy(buf, many, sizeof many - 1);
    buf += sizeof many - 1;
    *buf++ = '/';
    buf[0] = (char)('0' + i / 100);
    buf[1] = (char)('0' + i / 10 % 10);
    buf[2] = (char)('0' + i % 10);
    memset(buf + 3, 'n', NAME_LEN - 3);
    buf[NAME_LEN] = 0;
}

static void empty_directory(void)
{
    DIR *d = opendir(empty), *d2;
    struct dirent *a, *b;
    char *block = (char *)d;
    CHECK("opendir", d != 0);
    errno = 0;
    a = readdir(d);
    b = readdir(d);
    CHECK("dot and dot-dot", a && b && ((is_dot(a->d_name) && is_dotdot(b->d_name)) ||
                                        (is_dotdot(a->d_name) && is_dot(b->d_name))));
    CHECK("directories", a && b && a->d_type == DT_DIR && b->d_type == DT_DIR);
    CHECK("the records lie in the handle's one block",
          a && (char *)a > block && (char *)a + a->d_reclen <= block + BLOCK_BYTES(d) - 16);
    CHECK("the block holds a 4140-byte buffer", BLOCK_BYTES(d) - 16 >= 4140);
    CHECK("one after the other", a && (char *)b == (char *)a + a->d_reclen);
    CHECK("then the end", readdir(d) == 0);
    CHECK("and the end again", readdir(d) == 0);
    CHECK_INT("the end sets no errno", errno, 0);

    /* a second handle on the same directory starts from the beginning */
    d2 = opendir(empty);
    CHECK("a second handle", d2 != 0 && d2 != d);
    a = readdir(d2);
    CHECK("its own first record", a && a != b && (is_dot(a->d_name) || is_dotdot(a->d_name)));
    CHECK_INT("closedir", closedir(d2), 0);
    CHECK_INT("closedir", closedir(d), 0);
}

static void many_entries(void)
{
    static char seen[FILES];
    char name[300], first_name[NAME_LEN + 1];
    struct dirent *e, *first = 0, *prev = 0;
    int i, dots = 0, others = 0, refills = 0, in_place = 1, sizes = 1, types = 1, overwritten = 1;
    DIR *d;
    mkdir(many, 0700);
    for (i = 0; i < FILES; i++) {
        file_name(name, i);
        close(open(name, O_WRONLY | O_CREAT, 0600));
    }
    d = opendir(many);
    CHECK("opendir", d != 0);
    while ((e = readdir(d)) != 0) {
        unsigned int len = strlen(e->d_name);
        if (!first) {
            first = e;
            memcpy(first_name, e->d_name, len + 1);
        } else if ((char *)e < (char *)prev) {
            /* a refill: records start again at the buffer's beginning */
            refills++;
            in_place &= e == first;
            overwritten &= !check_same(first->d_name, first_name);
        }
        prev = e;
        sizes &= e->d_reclen >= 19 + len + 1 && e->d_reclen % 8 == 0;
        if (is_dot(e->d_name) || is_dotdot(e->d_name)) {
            dots++;
            continue;
        }
        types &= e->d_type == DT_REG;
        i = (e->d_name[0] - '0') * 100 + (e->d_name[1] - '0') * 10 + (e->d_name[2] - '0');
        if (len == NAME_LEN && i >= 0 && i < FILES)
            seen[i]++;
        else
            others++;
    }
    for (i = 0; i < FILES; i++)
        if (seen[i] != 1)
            break;
    CHECK_INT("every file exactly once", i, FILES);
    CHECK_INT("dot and dot-dot", dots, 2);
    CHECK_INT("nothing else", others, 0);
    CHECK("several refills", refills >= 10);
    CHECK("each refill reuses the buffer", in_place);
    CHECK("a refill overwrites earlier records", overwritten);
    CHECK("record lengths hold the names", sizes);
    CHECK("regular files", types);
    CHECK_INT("closedir", closedir(d), 0);
    for (i = 0; i < FILES; i++) {
        file_name(name, i);
        unlink(name);
    }
    rmdir(many);
}

/* Runs in a child, on an untouched heap: the first block handed out is the
   one a leaked handle would have kept. */
static void failures(void)
{
    char *p = malloc(100);
    DIR *d;
    int fd;
    free(p);
    fd = dup(0);
    close(fd);
    errno = 0;
    CHECK("opendir of a regular file", opendir(plain) == 0);
    CHECK_INT("ENOTDIR", errno, ENOTDIR);
    CHECK("no block left behind", malloc(100) == p);
    CHECK_INT("no descriptor left behind", dup(0), fd);
    close(fd);
    errno = 0;
    CHECK("opendir of a missing path", opendir("dirent.tmp/missing") == 0);
    CHECK_INT("ENOENT", errno, ENOENT);

    /* the descriptor (the lowest free one, fd) closed behind the handle's back */
    free(p);
    d = opendir(empty);
    CHECK("opendir reuses the freed block", d != 0 && (char *)d == p);
    close(fd);
    errno = 0;
    CHECK("readdir when the kernel fails", readdir(d) == 0);
    CHECK_INT("errno from the kernel", errno, EBADF);
    errno = 0;
    CHECK_INT("closedir when close fails", closedir(d), -1);
    CHECK_INT("EBADF", errno, EBADF);
    CHECK("the handle was freed anyway", malloc(100) == p);
}

static void on_descriptor(void)
{
    DIR *d;
    struct dirent *e;
    int fd = open(empty, O_RDONLY | O_DIRECTORY), file = open(plain, O_RDONLY), n = 0;
    errno = 0;
    CHECK("fdopendir of a file", fdopendir(file) == 0);
    CHECK_INT("ENOTDIR", errno, ENOTDIR);
    CHECK_INT("the descriptor stays open", fcntl(file, F_GETFD), 0);
    close(file);
    errno = 0;
    CHECK("fdopendir of a closed descriptor", fdopendir(file) == 0);
    CHECK_INT("EBADF", errno, EBADF);

    d = fdopendir(fd);
    CHECK("fdopendir", d != 0);
    CHECK_INT("dirfd: the descriptor given", dirfd(d), fd);
    while ((e = readdir(d)) != 0)
        n += is_dot(e->d_name) || is_dotdot(e->d_name);
    CHECK_INT("reads the directory", n, 2);
    CHECK_INT("closedir", closedir(d), 0);
    errno = 0;
    CHECK("closes the descriptor", fcntl(fd, F_GETFD) == -1 && errno == EBADF);

    d = opendir(empty);
    fd = dirfd(d);
    CHECK("dirfd of opendir's handle", fd >= 0 && fcntl(fd, F_GETFD) >= 0);
    closedir(d);
}

#define PLACES 120

/* pos/pNNNqqq...q: 54 bytes, so that the entries take several refills */
static char *pos_name(char *buf, int i)
{
    memcpy(buf, "dirent.tmp/pos/p", 16);
    buf[16] = (char)('0' + i / 100);
    buf[17] = (char)('0' + i / 10 % 10);
    buf[18] = (char)('0' + i % 10);
    memset(buf + 19, 'q', 50);
    buf[69] = 0;
    return buf;
}

/* telldir before every readdir, then back to each place in turn: the same
   entry comes again, and telldir there says the same place. */
static void positions(void)
{
    static long place[PLACES + 1];
    static char names[PLACES + 1][64];
    char name[80];
    struct dirent *e;
    long end;
    int i, n = 0, same = 1, same_place = 1, fresh;
    DIR *d;
    mkdir("dirent.tmp/pos", 0700);
    for (i = 0; i < PLACES - 2; i++) {
        close(open(pos_name(name, i), O_WRONLY | O_CREAT, 0600));
    }
    d = opendir("dirent.tmp/pos");
    CHECK_INT("telldir before any readdir", telldir(d), 0);
    for (;;) {
        place[n] = telldir(d);
        if ((e = readdir(d)) == 0)
            break;
        if (n < PLACES)
            memcpy(names[n], e->d_name, strlen(e->d_name) + 1);
        n++;
    }
    CHECK_INT("every entry", n, PLACES);
    CHECK("no place is -1", place[0] != -1 && place[PLACES / 2] != -1 && place[PLACES] != -1);
    end = place[PLACES];
    for (i = PLACES - 1; i >= 0; i -= 7) {
        seekdir(d, place[i]);
        same_place &= telldir(d) == place[i];
        e = readdir(d);
        same &= e != 0 && check_same(e->d_name, names[i]);
        e = readdir(d);
        same &= i + 1 == PLACES ? e == 0 : e != 0 && check_same(e->d_name, names[i + 1]);
    }
    CHECK("seekdir: each place gives its entry and then the next", same);
    CHECK("telldir right after seekdir gives the place", same_place);
    seekdir(d, end);
    CHECK("the place after the last entry: the end", readdir(d) == 0);
    CHECK_INT("and telldir there says so", telldir(d), end);

    rewinddir(d);
    e = readdir(d);
    CHECK("rewinddir: the first entry again", e != 0 && check_same(e->d_name, names[0]));
    close(open("dirent.tmp/pos/new", O_WRONLY | O_CREAT, 0600));
    rewinddir(d);
    for (fresh = 0; (e = readdir(d)) != 0;)
        fresh |= check_same(e->d_name, "new");
    CHECK("and a later entry is seen", fresh);
    closedir(d);
    unlink("dirent.tmp/pos/new");
    for (i = 0; i < PLACES - 2; i++) {
        unlink(pos_name(name, i));
    }
    rmdir("dirent.tmp/pos");
}

#define BIG 30000

/* User processor time so far, in microseconds. */
static long long user_us(void)
{
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return (long long)r.ru_utime.tv_sec * 1000000 + r.ru_utime.tv_usec;
}

/* big/NNNNN */
static char *big_name(char *buf, int i)
{
    memcpy(buf, "dirent.tmp/big/", 15);
    buf[15] = (char)('0' + i / 10000);
    buf[16] = (char)('0' + i / 1000 % 10);
    buf[17] = (char)('0' + i / 100 % 10);
    buf[18] = (char)('0' + i / 10 % 10);
    buf[19] = (char)('0' + i % 10);
    buf[20] = 0;
    return buf;
}

/* A place before every entry of a large directory, each asked for again
   after seekdir: the time it takes stays small however many places the
   handle remembers (a 64-bit kernel may give offsets that a long cannot
   hold), and the places stay right. */
static void many_places(void)
{
    static long place[BIG + 3];
    static ino_t ino[BIG + 3];
    char name[32];
    struct dirent *e;
    long long start, spent;
    int i, n = 0, same = 1, right = 1;
    DIR *d;
    mkdir("dirent.tmp/big", 0700);
    for (i = 0; i < BIG; i++)
        close(open(big_name(name, i), O_WRONLY | O_CREAT, 0600));
    d = opendir("dirent.tmp/big");
    start = user_us();
    while (n < BIG + 3) {
        place[n] = telldir(d);
        if ((e = readdir(d)) == 0)
            break;
        ino[n++] = e->d_ino;
    }
    for (i = 0; i < n; i++) {
        seekdir(d, place[i]);
        same &= telldir(d) == place[i];
    }
    spent = user_us() - start;
    CHECK_INT("every entry", n, BIG + 2);
    CHECK("telldir after seekdir gives each place again", same);
    CHECK("in well under a second of processor time", spent < 1000000);
    for (i = n - 1; i >= 0; i -= 997) {
        seekdir(d, place[i]);
        e = readdir(d);
        right &= e != 0 && e->d_ino == ino[i];
    }
    CHECK("seekdir goes to each place", right);
    closedir(d);
    for (i = 0; i < BIG; i++)
        unlink(big_name(name, i));
    rmdir("dirent.tmp/big");
}

int main(void)
{
    mkdir(top, 0700);
    mkdir(empty, 0700);
    close(open(plain, O_WRONLY | O_CREAT, 0600));
    empty_directory();
    many_entries();
    check_in_child("failures", failures);
    on_descriptor();
    positions();
    many_places();
    unlink(plain);
    rmdir(empty);
    rmdir(top);
    return check_done("dirent");
}
