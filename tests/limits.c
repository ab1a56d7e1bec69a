/* Resource limits and usage, sysconf and the page size. */
#include <errno.h>
#include <limits.h>
#include <sys/resource.h>
#include <tern.h>
#include <unistd.h>
#include "check.h"

static void test_open_limit(void)
{
    struct rlimit rl, got;
    getrlimit(RLIMIT_NOFILE, &rl);
    rl.rlim_cur = 10;
    CHECK_INT("a lower soft limit of descriptors", setrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK("read back", getrlimit(RLIMIT_NOFILE, &got) == 0 && got.rlim_cur == 10 && got.rlim_max == rl.rlim_max);
    CHECK_INT("sysconf follows it", sysconf(_SC_OPEN_MAX), 10);
    CHECK_INT("descriptor 9 is allowed", dup2(0, 9), 9);
    errno = 0;
    CHECK("descriptor 10 is not", dup2(0, 10) == -1 && errno == EBADF);
}

/* Values above 32 bits and the infinity pass unchanged. */
static void test_wide_values(void)
{
    struct rlimit rl, got;
    getrlimit(RLIMIT_FSIZE, &rl);
    if (rl.rlim_max == RLIM_INFINITY) {
        rl.rlim_cur = 0x123456789ULL;
        CHECK_INT("a 64-bit soft limit", setrlimit(RLIMIT_FSIZE, &rl), 0);
        CHECK("is kept whole", getrlimit(RLIMIT_FSIZE, &got) == 0 && got.rlim_cur == 0x123456789ULL);
        rl.rlim_cur = RLIM_INFINITY;
        CHECK_INT("back to no limit", setrlimit(RLIMIT_FSIZE, &rl), 0);
        CHECK("read as RLIM_INFINITY", getrlimit(RLIMIT_FSIZE, &got) == 0 && got.rlim_cur == RLIM_INFINITY);
    }
    rl.rlim_cur = 4096;
    rl.rlim_max = 8192;
    CHECK_INT("lowering both", setrlimit(RLIMIT_FSIZE, &rl), 0);
    rl.rlim_cur = 8193;
    errno = 0;
    CHECK("a soft limit above the hard one", setrlimit(RLIMIT_FSIZE, &rl) == -1 && errno == EINVAL);
    if (getuid() != 0) {
        rl.rlim_cur = rl.rlim_max = 16384;
        errno = 0;
        CHECK("raising the hard limit unprivileged", setrlimit(RLIMIT_FSIZE, &rl) == -1 && errno == EPERM);
    }
}

/* The kernel's room for arguments: a quarter of the stack limit, from
   128 KiB to 6 MiB. (qemu-i386 keeps the stack limit to itself: a limit
   that did not take is not checked.) */
static void test_argument_space(void)
{
    static const struct { rlim_t stack; long want; } cases[] = {
        { 8 << 20, 2 << 20 },
        { 1 << 20, 256 << 10 },
        { 256 << 10, 128 << 10 },
        { 64 << 20, 6 << 20 },
        { RLIM_INFINITY, 6 << 20 },
    };
    struct rlimit rl, got;
    unsigned int i;
    getrlimit(RLIMIT_STACK, &rl);
    for (i = 0; i < COUNT(cases); i++) {
        if (cases[i].stack > rl.rlim_max)
            continue;
        rl.rlim_cur = cases[i].stack;
        CHECK_INT("a stack limit", setrlimit(RLIMIT_STACK, &rl), 0);
        getrlimit(RLIMIT_STACK, &got);
        if (got.rlim_cur == cases[i].stack)
            CHECK_INT("sysconf(_SC_ARG_MAX)", sysconf(_SC_ARG_MAX), cases[i].want);
    }
}

int main(void)
{
    struct rlimit rl, old, mine;
    struct rusage ru;
    static const int bad_names[] = { -1, 7, 1000, INT_MIN };
    unsigned int i;
    long online, conf;

    CHECK_INT("getrlimit", getrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK("soft at most hard", rl.rlim_cur <= rl.rlim_max);
    CHECK_INT("prlimit of this process", prlimit(getpid(), RLIMIT_NOFILE, 0, &old), 0);
    CHECK("the same limit", old.rlim_cur == rl.rlim_cur && old.rlim_max == rl.rlim_max);
    CHECK_INT("prlimit sets and reads at once", prlimit(0, RLIMIT_NOFILE, &rl, &mine), 0);
    CHECK("the old values", mine.rlim_cur == rl.rlim_cur && mine.rlim_max == rl.rlim_max);
    errno = 0;
    CHECK("an unknown resource", getrlimit(RLIMIT_NLIMITS, &rl) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("setting an unknown resource", setrlimit(99, &old) == -1 && errno == EINVAL);
    check_in_child("the descriptor limit", test_open_limit);
    check_in_child("64-bit limits", test_wide_values);
    check_in_child("the argument space", test_argument_space);

    CHECK_INT("getrusage", getrusage(RUSAGE_SELF, &ru), 0);
    CHECK("microseconds below a second", ru.ru_utime.tv_usec < 1000000 && ru.ru_stime.tv_usec < 1000000);
    CHECK("the memory used", ru.ru_maxrss > 0);
    CHECK_INT("the children's", getrusage(RUSAGE_CHILDREN, &ru), 0);
    errno = 0;
    CHECK("an unknown whose", getrusage(5, &ru) == -1 && errno == EINVAL);

    CHECK_INT("_SC_PAGESIZE", sysconf(_SC_PAGESIZE), 4096);
    CHECK_INT("_SC_PAGE_SIZE", sysconf(_SC_PAGE_SIZE), 4096);
    CHECK_INT("getpagesize", getpagesize(), 4096);
    CHECK_INT("the clock ticks of times(): the kernel's USER_HZ", sysconf(_SC_CLK_TCK), 100);
    CHECK_INT("_SC_HOST_NAME_MAX", sysconf(_SC_HOST_NAME_MAX), HOST_NAME_MAX);
    errno = EDOM;
    online = sysconf(_SC_NPROCESSORS_ONLN);
    conf = sysconf(_SC_NPROCESSORS_CONF);
    CHECK("processors online", online >= 1 && online <= conf);
    CHECK_INT("answers leave errno", errno, EDOM);
    for (i = 0; i < COUNT(bad_names); i++) {
        errno = 0;
        CHECK("an unknown name", sysconf(bad_names[i]) == -1 && errno == EINVAL);
    }
    return check_done("limits");
}
