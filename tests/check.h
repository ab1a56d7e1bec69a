/* tests/check.h: a self-checking test program's reporting. It writes with
   write() alone, so it works before any formatted output exists. Each failure
   prints a line with its name and values; check_done() prints the summary
   line the runner reads, "# NAME: P passed, F failed". */
#ifndef TESTS_CHECK_H
#define TESTS_CHECK_H
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

static __attribute__((__unused__)) int check_passed, check_failed;
static __attribute__((__unused__)) int check_fd = 1;              /* tests that need descriptor 1 move this */

static __attribute__((__unused__)) unsigned int check_len(const char *s)
{
    unsigned int n = 0;
    while (s[n])
        n++;
    return n;
}

static __attribute__((__unused__)) void check_put(const char *s) { write(check_fd, s, check_len(s)); }

static __attribute__((__unused__)) void check_num(long long v)
{
    char buf[24];
    int i = 23;
    unsigned long long u = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v;
    buf[i] = 0;
    do {
        buf[--i] = (char)('0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        buf[--i] = '-';
    check_put(buf + i);
}

static __attribute__((__unused__)) void check_hex(unsigned long long v)
{
    char buf[20];
    int i = 19;
    buf[i] = 0;
    do {
        buf[--i] = "0123456789abcdef"[v & 15];
        v >>= 4;
    } while (v);
    buf[--i] = 'x';
    buf[--i] = '0';
    check_put(buf + i);
}

static __attribute__((__unused__)) int check_head(const char *name, int ok, int line)
{
    if (ok) {
        check_passed++;
        return 1;
    }
    check_failed++;
    check_put("FAIL line ");
    check_num(line);
    check_put(": ");
    check_put(name);
    return 0;
}

static __attribute__((__unused__)) int check_one(const char *name, int ok, int line)
{
    if (!check_head(name, ok, line))
        check_put("\n");
    return ok;
}

static __attribute__((__unused__)) int check_int(const char *name, long long got, long long want, int line)
{
    if (check_head(name, got == want, line))
        return 1;
    check_put(": got ");
    check_num(got);
    check_put(" (");
    check_hex((unsigned long long)got);
    check_put("), want ");
    check_num(want);
    check_put(" (");
    check_hex((unsigned long long)want);
    check_put(")\n");
    return 0;
}

static __attribute__((__unused__)) int check_same(const char *a, const char *b)
{
    if (!a || !b)
        return a == b;
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

static __attribute__((__unused__)) void check_quoted(const char *s)
{
    if (!s) {
        check_put("(null pointer)");
        return;
    }
    check_put("\"");
    check_put(s);
    check_put("\"");
}

static __attribute__((__unused__)) int check_str(const char *name, const char *got, const char *want, int line)
{
    if (check_head(name, check_same(got, want), line))
        return 1;
    check_put(": got ");
    check_quoted(got);
    check_put(", want ");
    check_quoted(want);
    check_put("\n");
    return 0;
}

/* The number of elements of an array. */
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))
/* The size the allocator gave a block: the word it keeps 12 bytes before it. */
#define BLOCK_BYTES(p) (((unsigned long *)(p))[-3])
/* The stream handle of a descriptor. */
#define HANDLE(fd) ((FILE *)(unsigned long)((fd) + 1))

#define CHECK(name, cond) check_one((name), (cond) != 0, __LINE__)
#define CHECK_INT(name, got, want) check_int((name), (long long)(got), (long long)(want), __LINE__)
#define CHECK_STR(name, got, want) check_str((name), (got), (want), __LINE__)

/* Runs fn in a child process (a fresh copy of this one: a test that needs
   an untouched heap or its own signal state forks before touching them).
   The child's checks count here; one more check says the child ended
   normally with status 0. */
static __attribute__((__unused__)) int *check_shared;
static __attribute__((__unused__)) int check_in_child(const char *name, void (*fn)(void))
{
    int status = -1;
    pid_t pid;
    if (!check_shared)
        check_shared = (int *)mmap(0, 4096, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    check_shared[0] = check_shared[1] = 0;
    pid = fork();
    if (pid == 0) {
        check_passed = check_failed = 0;
        fn();
        check_shared[0] = check_passed;
        check_shared[1] = check_failed;
        _exit(0);
    }
    wait4(pid, &status, 0, 0);
    check_passed += check_shared[0];
    check_failed += check_shared[1];
    return check_int(name, status, 0, __LINE__);
}

/* A buffer of n bytes against an inaccessible page: its last byte just
   before the page (after = 1) or its first byte just after it (after = 0),
   so that any access past that edge ends the test with SIGSEGV. The two
   most recent buffers stay; older ones are given back. */
static __attribute__((__unused__)) char *check_guarded(unsigned long n, int after)
{
    static char *region[2];
    static unsigned long region_size[2];
    static int next;
    unsigned long page = 4096, span = (n + page - 1) / page * page;
    char *r;
    if (region[next])
        munmap(region[next], region_size[next]);
    region_size[next] = span + 2 * page;
    r = region[next] = (char *)mmap(0, span + 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    next ^= 1;
    mprotect(r, page, PROT_NONE);
    mprotect(r + page + span, page, PROT_NONE);
    return after ? r + page + span - n : r + page;
}

/* A copy of s whose terminator is the last byte before an inaccessible page. */
static __attribute__((__unused__)) const char *check_at_page(const char *s)
{
    char *copy = check_guarded(check_len(s) + 1, 1);
    unsigned long i = 0;
    do
        copy[i] = s[i];
    while (s[i++]);
    return copy;
}

/* Runs fn in a child whose descriptor fd (1 or 2) is a pipe, and keeps what
   it wrote there, terminated, in check_output. Returns the child's wait
   status: exit status 99 when fn returns. */
static __attribute__((__unused__)) char check_output[4096];
static __attribute__((__unused__)) int check_capture(int fd, void (*fn)(void))
{
    int p[2], n, got = 0, status = -1;
    pid_t pid;
    pipe(p);
    pid = fork();
    if (pid == 0) {
        dup2(p[1], fd);
        close(p[0]);
        fn();
        _exit(99);
    }
    close(p[1]);
    while ((n = read(p[0], check_output + got, sizeof check_output - 1 - got)) > 0)
        got += n;
    check_output[got] = 0;
    close(p[0]);
    wait4(pid, &status, 0, 0);
    return status;
}

/* The reading end of a pipe that holds the n bytes of data, then end of
   file. */
static __attribute__((__unused__)) int check_feed(const char *data, int n)
{
    int p[2];
    pipe(p);
    write(p[1], data, n);
    close(p[1]);
    return p[0];
}

/* Prints the summary line; main returns its result. */
static __attribute__((__unused__)) int check_done(const char *program)
{
    check_put("# ");
    check_put(program);
    check_put(": ");
    check_num(check_passed);
    check_put(" passed, ");
    check_num(check_failed);
    check_put(" failed\n");
    return check_failed != 0;
}
#endif
