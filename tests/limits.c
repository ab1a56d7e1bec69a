/* Resource limits and usage, sysconf, the page size and the limits.h values. */
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <tern.h>
#include <unistd.h>
#include "check.h"

static void test_open_limit(void)
{
    struct rlimit rl, got;
    getrlimit(RLIMIT_NOFILE, &rl);
    /* Only the soft limit is lowered, and the hard limit stays as read. */
    rl.rlim_cur = 10;
    CHECK_INT("a lower soft limit of descriptors", setrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK("read back", getrlimit(RLIMIT_NOFILE, &got) == 0 && got.rlim_cur == 10 && got.rlim_max == rl.rlim_max);
    /* Both _SC_OPEN_MAX and _SC_STREAM_MAX follow the soft limit. */
    CHECK_INT("sysconf follows it", sysconf(_SC_OPEN_MAX), 10);
    CHECK_INT("so do the streams", sysconf(_SC_STREAM_MAX), 10);
    /* A limit of 10 allows descriptors 0 to 9, so 9 is the highest dup2 may reach. */
    CHECK_INT("descriptor 9 is allowed", dup2(0, 9), 9);
    errno = 0;
    CHECK("descriptor 10 is not", dup2(0, 10) == -1 && errno == EBADF);
}

/* Values above 32 bits and the infinity pass unchanged. */
static void test_wide_values(void)
{
    struct rlimit rl, got;
    getrlimit(RLIMIT_FSIZE, &rl);
    /* A soft limit above 32 bits can only be set when the hard limit is infinite. */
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
    /* Lowering both is allowed without privilege, and it leaves a hard limit of 8192 for the next
       check. */
    CHECK_INT("lowering both", setrlimit(RLIMIT_FSIZE, &rl), 0);
    rl.rlim_cur = 8193;
    errno = 0;
    /* A soft limit of 8193 exceeds the hard limit of 8192. */
    CHECK("a soft limit above the hard one", setrlimit(RLIMIT_FSIZE, &rl) == -1 && errno == EINVAL);
    /* A privileged process may raise its hard limit, so that refusal is checked only for other
       users. */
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
    /* The argument space is a quarter of the stack limit: 8 MiB gives 2 MiB and 1 MiB gives 256
       KiB. 256 KiB would give 64 KiB, which is raised to the 128 KiB floor. 64 MiB would give 16
       MiB, which is capped at 6 MiB, as infinity is. */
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
        /* Cases above the hard limit are skipped, since raising the hard limit may be refused. */
        if (cases[i].stack > rl.rlim_max)
            continue;
        rl.rlim_cur = cases[i].stack;
        CHECK_INT("a stack limit", setrlimit(RLIMIT_STACK, &rl), 0);
        getrlimit(RLIMIT_STACK, &got);
        /* _SC_ARG_MAX is checked only when the stack limit read back is the one set. */
        if (got.rlim_cur == cases[i].stack)
            CHECK_INT("sysconf(_SC_ARG_MAX)", sysconf(_SC_ARG_MAX), cases[i].want);
    }
}

/* The child processes: the limit of processes of this user. */
static void test_child_limit(void)
{
    struct rlimit rl;
    getrlimit(RLIMIT_NPROC, &rl);
    /* An infinite limit reads as -1; any other limit reads as its soft value. */
    CHECK_INT("no limit: -1", sysconf(_SC_CHILD_MAX), rl.rlim_cur == RLIM_INFINITY ? -1 : (long)rl.rlim_cur);
    rl.rlim_cur = 50;
    /* The soft limit is held to at most the hard one, so the setrlimit that follows can succeed. */
    if (rl.rlim_max < 50)
        rl.rlim_cur = rl.rlim_max;
    setrlimit(RLIMIT_NPROC, &rl);
    CHECK_INT("_SC_CHILD_MAX", sysconf(_SC_CHILD_MAX), (long)rl.rlim_cur);
}

/* The least values a portable program may count on, as the standard fixes them. */
static void test_minimums(void)
{
    /* Each pair holds a limits.h macro and the value the test requires of it. */
    static const struct { long got, want; } mins[] = {
        { _POSIX_ARG_MAX, 4096 }, { _POSIX_CHILD_MAX, 25 }, { _POSIX_HOST_NAME_MAX, 255 },
        { _POSIX_LINK_MAX, 8 }, { _POSIX_LOGIN_NAME_MAX, 9 }, { _POSIX_MAX_CANON, 255 },
        { _POSIX_MAX_INPUT, 255 }, { _POSIX_NAME_MAX, 14 }, { _POSIX_NGROUPS_MAX, 8 },
        { _POSIX_OPEN_MAX, 20 }, { _POSIX_PATH_MAX, 256 }, { _POSIX_PIPE_BUF, 512 },
        { _POSIX_RE_DUP_MAX, 255 }, { _POSIX_SSIZE_MAX, 32767 }, { _POSIX_STREAM_MAX, 8 },
        { _POSIX_SYMLINK_MAX, 255 }, { _POSIX_SYMLOOP_MAX, 8 }, { _POSIX_TTY_NAME_MAX, 9 },
        { _POSIX_TZNAME_MAX, 6 }, { _POSIX_CLOCKRES_MIN, 20000000 },
        { _POSIX2_BC_BASE_MAX, 99 }, { _POSIX2_BC_DIM_MAX, 2048 }, { _POSIX2_BC_SCALE_MAX, 99 },
        { _POSIX2_BC_STRING_MAX, 1000 }, { _POSIX2_CHARCLASS_NAME_MAX, 14 },
        { _POSIX2_COLL_WEIGHTS_MAX, 2 }, { _POSIX2_EXPR_NEST_MAX, 32 }, { _POSIX2_LINE_MAX, 2048 },
        { _POSIX2_RE_DUP_MAX, 255 }, { _XOPEN_IOV_MAX, 16 }, { _XOPEN_NAME_MAX, 255 },
        { _XOPEN_PATH_MAX, 1024 },
        /* and this system's own */
        { LOGIN_NAME_MAX, 256 }, { TTY_NAME_MAX, 32 }, { HOST_NAME_MAX, 64 }, { NZERO, 20 },
        { WORD_BIT, (long)sizeof(int) * CHAR_BIT }, { LONG_BIT, (long)sizeof(long) * CHAR_BIT },
    };
    unsigned int i;
    for (i = 0; i < COUNT(mins); i++)
        CHECK_INT("a limits.h value", mins[i].got, mins[i].want);
    /* The system's own limits must be no smaller than the portable minimums. */
    CHECK("this system's limits are at least the least",
          PATH_MAX >= _POSIX_PATH_MAX && NAME_MAX >= _XOPEN_NAME_MAX && PIPE_BUF >= _POSIX_PIPE_BUF &&
          SYMLOOP_MAX >= _POSIX_SYMLOOP_MAX && LINE_MAX >= _POSIX2_LINE_MAX && IOV_MAX >= _XOPEN_IOV_MAX &&
          NGROUPS_MAX >= _POSIX_NGROUPS_MAX && RE_DUP_MAX >= _POSIX2_RE_DUP_MAX);
}

/* The names whose answer never changes: the limits.h values and the
   versions and options of the interfaces; -1 where there is no limit, with
   errno untouched. */
static void test_fixed_names(void)
{
    static const struct { int name; long want; } fixed[] = {
        { _SC_LOGIN_NAME_MAX, LOGIN_NAME_MAX }, { _SC_TTY_NAME_MAX, TTY_NAME_MAX },
        { _SC_LINE_MAX, LINE_MAX }, { _SC_NGROUPS_MAX, NGROUPS_MAX }, { _SC_SYMLOOP_MAX, SYMLOOP_MAX },
        { _SC_RE_DUP_MAX, RE_DUP_MAX }, { _SC_IOV_MAX, IOV_MAX }, { _SC_HOST_NAME_MAX, HOST_NAME_MAX },
        { _SC_VERSION, 200809 }, { _SC_2_VERSION, 200809 }, { _SC_XOPEN_VERSION, 700 },
        { _SC_MONOTONIC_CLOCK, 200809 }, { _SC_SAVED_IDS, 1 }, { _SC_JOB_CONTROL, 1 },
        { _SC_GETPW_R_SIZE_MAX, -1 }, { _SC_GETGR_R_SIZE_MAX, -1 }, { _SC_TZNAME_MAX, -1 },
    };
    unsigned int i;
    /* errno is set to EDOM first, so any sysconf that writes errno while answering shows up in the
       final check. */
    errno = EDOM;
    for (i = 0; i < COUNT(fixed); i++)
        CHECK_INT("sysconf", sysconf(fixed[i].name), fixed[i].want);
    CHECK_INT("errno untouched", errno, EDOM);
}

/* The utilities' limits, the kernel's and the options: the limits at
   least the least a system may give, the options as this one offers them
   (200809 or 1 when it does, -1 when it does not). */
static void test_more_names(void)
{
    static const struct { int name; long want; } fixed[] = {
        { _SC_BC_BASE_MAX, 99 }, { _SC_BC_DIM_MAX, 2048 }, { _SC_BC_SCALE_MAX, 99 },
        { _SC_BC_STRING_MAX, 1000 }, { _SC_COLL_WEIGHTS_MAX, 255 }, { _SC_EXPR_NEST_MAX, 32 },
        { _SC_CHARCLASS_NAME_MAX, 2048 }, { _SC_RTSIG_MAX, 32 }, { _SC_MQ_PRIO_MAX, 32768 },
        { _SC_SEM_VALUE_MAX, INT_MAX }, { _SC_ATEXIT_MAX, INT_MAX }, { _SC_NZERO, NZERO },
        { _SC_MINSIGSTKSZ, MINSIGSTKSZ }, { _SC_SIGSTKSZ, SIGSTKSZ }, { _SC_UIO_MAXIOV, IOV_MAX },
        { _SC_XOPEN_XCU_VERSION, 4 }, { _SC_TIMER_MAX, -1 }, { _SC_SEM_NSEMS_MAX, -1 },
        /* what the library offers */
        { _SC_REGEXP, 1 }, { _SC_SHELL, 1 }, { _SC_FSYNC, 200809 }, { _SC_SYNCHRONIZED_IO, 200809 },
        { _SC_MAPPED_FILES, 200809 }, { _SC_MEMORY_PROTECTION, 200809 }, { _SC_MEMLOCK, 200809 },
        { _SC_MEMLOCK_RANGE, 200809 }, { _SC_CPUTIME, 200809 }, { _SC_CLOCK_SELECTION, 200809 },
        { _SC_IPV6, 200809 }, { _SC_RAW_SOCKETS, 200809 }, { _SC_2_C_BIND, 200809 },
        { _SC_V7_ILP32_OFFBIG, 1 }, { _SC_V6_ILP32_OFFBIG, 1 },
        /* and what it does not: no locales, time zones, timers, message
           queues, semaphores, shared memory objects, spawning, or
           password hashing; a 64-bit off_t */
        { _SC_2_LOCALEDEF, -1 }, { _SC_TIMERS, -1 }, { _SC_MESSAGE_PASSING, -1 },
        { _SC_SEMAPHORES, -1 }, { _SC_SHARED_MEMORY_OBJECTS, -1 }, { _SC_SPAWN, -1 },
        { _SC_REALTIME_SIGNALS, -1 }, { _SC_ASYNCHRONOUS_IO, -1 }, { _SC_XOPEN_CRYPT, -1 },
        { _SC_XOPEN_ENH_I18N, -1 }, { _SC_2_FORT_DEV, -1 }, { _SC_2_PBS, -1 },
        { _SC_V7_ILP32_OFF32, -1 }, { _SC_V7_LP64_OFF64, -1 }, { _SC_V7_LPBIG_OFFBIG, -1 },
    };
    /* Each pair holds a name and the least value its answer may take. */
    static const struct { int name; long least; } mins[] = {
        { _SC_BC_BASE_MAX, _POSIX2_BC_BASE_MAX }, { _SC_BC_DIM_MAX, _POSIX2_BC_DIM_MAX },
        { _SC_BC_SCALE_MAX, _POSIX2_BC_SCALE_MAX }, { _SC_BC_STRING_MAX, _POSIX2_BC_STRING_MAX },
        { _SC_COLL_WEIGHTS_MAX, _POSIX2_COLL_WEIGHTS_MAX }, { _SC_EXPR_NEST_MAX, _POSIX2_EXPR_NEST_MAX },
        { _SC_CHARCLASS_NAME_MAX, _POSIX2_CHARCLASS_NAME_MAX }, { _SC_RTSIG_MAX, 8 },
        { _SC_ATEXIT_MAX, 32 }, { _SC_MQ_PRIO_MAX, 32 }, { _SC_SEM_VALUE_MAX, 32767 },
    };
    unsigned int i;
    int name;
    errno = EDOM;
    for (i = 0; i < COUNT(fixed); i++)
        CHECK_INT("sysconf", sysconf(fixed[i].name), fixed[i].want);
    for (i = 0; i < COUNT(mins); i++)
        CHECK("at least the least", sysconf(mins[i].name) >= mins[i].least);
    /* Every name from 0 through _SC_SIGQUEUE_MAX must have an answer. A name that fails with
       EINVAL is reported by its number against -1, and the EINVAL it leaves also fails the errno
       check that follows. */
    for (name = 0; name <= _SC_SIGQUEUE_MAX; name++)
        if (sysconf(name) == -1 && errno == EINVAL)
            CHECK_INT("a name without an answer", name, -1);
    CHECK_INT("errno untouched", errno, EDOM);
}

/* The signals that may be queued: the soft limit of pending signals. */
static void test_signal_queue(void)
{
    struct rlimit rl;
    getrlimit(RLIMIT_SIGPENDING, &rl);
    /* A soft limit beyond LONG_MAX, such as RLIM_INFINITY, reads as -1. */
    CHECK_INT("_SC_SIGQUEUE_MAX", sysconf(_SC_SIGQUEUE_MAX), rl.rlim_cur > LONG_MAX ? -1 : (long)rl.rlim_cur);
    rl.rlim_cur = 77;
    setrlimit(RLIMIT_SIGPENDING, &rl);
    /* The setrlimit result is not checked; sysconf must then report the new soft limit of 77. */
    CHECK_INT("follows the limit", sysconf(_SC_SIGQUEUE_MAX), 77);
}

/* The memory: every page, and those free, in pages of the page size. */
static void test_memory(void)
{
    struct sysinfo info;
    long all = sysconf(_SC_PHYS_PAGES), avail = sysconf(_SC_AVPHYS_PAGES);
    sysinfo(&info);
    /* Every page of 4096 bytes must add up to sysinfo's totalram times mem_unit. */
    CHECK("all the memory", (unsigned long long)all * 4096 == (unsigned long long)info.totalram * info.mem_unit);
    CHECK("some of it free", avail > 0 && avail <= all);
}

int main(void)
{
    struct rlimit rl, old, mine;
    struct rusage ru;
    /* The unknown names are -1, one past the last known name, 1000 and INT_MIN. */
    static const int bad_names[] = { -1, _SC_SIGQUEUE_MAX + 1, 1000, INT_MIN };
    unsigned int i;
    long online, conf;

    CHECK_INT("getrlimit", getrlimit(RLIMIT_NOFILE, &rl), 0);
    CHECK("soft at most hard", rl.rlim_cur <= rl.rlim_max);
    /* A null new limit makes prlimit only read the current one. */
    CHECK_INT("prlimit of this process", prlimit(getpid(), RLIMIT_NOFILE, 0, &old), 0);
    CHECK("the same limit", old.rlim_cur == rl.rlim_cur && old.rlim_max == rl.rlim_max);
    /* A pid of 0 means the calling process. prlimit sets the same limit again and returns the old
       values in mine. */
    CHECK_INT("prlimit sets and reads at once", prlimit(0, RLIMIT_NOFILE, &rl, &mine), 0);
    CHECK("the old values", mine.rlim_cur == rl.rlim_cur && mine.rlim_max == rl.rlim_max);
    errno = 0;
    /* RLIMIT_NLIMITS is one past the last valid resource. */
    CHECK("an unknown resource", getrlimit(RLIMIT_NLIMITS, &rl) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("setting an unknown resource", setrlimit(99, &old) == -1 && errno == EINVAL);
    /* Each test that changes a limit runs through check_in_child, so the limits of this process
       stay as they were. */
    check_in_child("the descriptor limit", test_open_limit);
    check_in_child("64-bit limits", test_wide_values);
    check_in_child("the argument space", test_argument_space);
    check_in_child("the child processes", test_child_limit);
    test_minimums();
    test_fixed_names();
    test_more_names();
    check_in_child("the signal queue", test_signal_queue);
    test_memory();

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
    /* errno is set to EDOM so that the check after these calls proves successful answers leave
       errno untouched. */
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
