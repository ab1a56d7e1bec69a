// sysconf: the system facts a program may ask for: fixed ones from a table,
// the others from what start-up kept, the resource limits, the memory
// counts and the kernel's lists of processors.
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <tern.h>
#include <unistd.h>
#include "sysconf/internal.h"
#include "startup/internal.h"

namespace rt {
namespace {
constexpr unsigned long at_clktck = 17;

long aux_value(unsigned long type)
{
    for (const unsigned long *aux = aux_vector(); aux[0] != 0; aux += 2)
        if (aux[0] == type)
            return static_cast<long>(aux[1]);
    return -1;
}

// From _SC_LOGIN_NAME_MAX on, the answers that never change; -1 where there
// is no limit (the user and group records are lines of any length; there
// are no time zone names) or where an option is not offered, and errno is
// left as it was.
constexpr long yes = 200809, no = -1;
constexpr long answers[] = {
    LOGIN_NAME_MAX, TTY_NAME_MAX, LINE_MAX, NGROUPS_MAX, SYMLOOP_MAX,
    -1, -1,                     // _SC_GETPW_R_SIZE_MAX, _SC_GETGR_R_SIZE_MAX
    RE_DUP_MAX, IOV_MAX,
    -1,                         // _SC_TZNAME_MAX
    yes, yes, 700,              // _SC_VERSION, _SC_2_VERSION, _SC_XOPEN_VERSION
    yes,                        // _SC_MONOTONIC_CLOCK
    1, 1,                       // _SC_SAVED_IDS, _SC_JOB_CONTROL
    99, 2048, 99, 1000,         // the calculator's bases, array size, scale, string
    255, 32, 2048,              // _SC_COLL_WEIGHTS_MAX, _SC_EXPR_NEST_MAX, _SC_CHARCLASS_NAME_MAX
    32,                         // _SC_RTSIG_MAX: the kernel's signals 33 to 64
    -1, INT_MAX,                // _SC_TIMER_MAX, _SC_DELAYTIMER_MAX
    -1, 32768,                  // _SC_MQ_OPEN_MAX, _SC_MQ_PRIO_MAX
    -1, INT_MAX,                // _SC_SEM_NSEMS_MAX, _SC_SEM_VALUE_MAX
    -1, -1, 20,                 // _SC_AIO_LISTIO_MAX, _SC_AIO_MAX, _SC_AIO_PRIO_DELTA_MAX
    INT_MAX,                    // _SC_ATEXIT_MAX: the handlers are a list
    -1, NZERO, MINSIGSTKSZ, SIGSTKSZ,
    4,                          // _SC_XOPEN_XCU_VERSION
    yes, yes, yes, no, no,      // _SC_2_C_BIND, _SC_2_C_DEV, _SC_2_CHAR_TERM, the Fortran ones
    no, yes, no,                // _SC_2_LOCALEDEF (no locales), _SC_2_SW_DEV, _SC_2_UPE
    no, no, no, no, no, no,     // the batch system
    no, no, no, no, no, no, no, no,   // _SC_XOPEN_CRYPT ... _SC_XOPEN_UNIX
    1, 1,                       // _SC_REGEXP, _SC_SHELL
    no, no, yes, yes, yes,      // _SC_ADVISORY_INFO ... _SC_FSYNC
    yes, yes, yes, yes, yes,    // _SC_IPV6 ... _SC_MEMORY_PROTECTION
    no, no, no, yes, no,        // _SC_MESSAGE_PASSING ... _SC_REALTIME_SIGNALS
    no, no, no, no, yes,        // _SC_SEMAPHORES ... _SC_SYNCHRONIZED_IO
    no, no,                     // _SC_TIMERS, _SC_TYPED_MEMORY_OBJECTS
    no, 1, no, no, no, 1, no, no,   // 32-bit int, long and pointer with a 64-bit off_t
};
constexpr u32 answer_count = sizeof answers / sizeof answers[0];
static_assert(answer_count == _SC_V7_LPBIG_OFFBIG - _SC_LOGIN_NAME_MAX + 1);
static_assert(_SC_SIGQUEUE_MAX == _SC_V7_LPBIG_OFFBIG + 1);

// The table the image holds: each answer once, and for each name a byte,
// the place of its answer (a byte rather than a long per name).
constexpr u32 distinct_count()
{
    u32 count = 0;
    for (u32 i = 0; i < answer_count; i++) {
        u32 j = 0;
        while (j < i && answers[j] != answers[i])
            j++;
        count += j == i;
    }
    return count;
}
struct Answers {
    long value[distinct_count()];
    u8 place[answer_count];
};
constexpr Answers pack()
{
    Answers packed = {};
    u32 count = 0;
    for (u32 i = 0; i < answer_count; i++) {
        u32 j = 0;
        while (j < count && packed.value[j] != answers[i])
            j++;
        if (j == count)
            packed.value[count++] = answers[i];
        packed.place[i] = static_cast<u8>(j);
    }
    return packed;
}
constexpr Answers fixed = pack();

// The soft limit of a resource; RLIM_INFINITY when there is none.
u64 soft_limit(int resource)
{
    struct rlimit limit;
    if (getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    return limit.rlim_cur;
}

// A limit as sysconf gives it: -1 for none (or none a long can hold).
long limit_or_none(int resource)
{
    u64 limit = soft_limit(resource);
    return limit > LONG_MAX ? -1 : static_cast<long>(limit);
}

// The pages of memory, all of them or those free now.
long memory_pages(bool free_only)
{
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return -1;
    u64 units = free_only ? info.freeram : info.totalram;
    return static_cast<long>(units * info.mem_unit >> page_shift);
}

// The kernel takes arguments and environment up to a quarter of the stack
// limit, but no more than 6 MiB and never less than 128 KiB.
long argument_space()
{
    u64 limit = soft_limit(RLIMIT_STACK);
    // Past 24 MiB the cap holds; below it the quarter fits 32 bits.
    u32 quarter = limit > 24 << 20 ? 6 << 20 : static_cast<u32>(limit) / 4;
    return static_cast<long>(quarter < 128 << 10 ? 128 << 10 : quarter);
}

// The decimal number at p, which moves past it.
int number(const char *&p)
{
    int value = 0;
    while (*p >= '0' && *p <= '9')
        value = value * 10 + (*p++ - '0');
    return value;
}

// The processors a list of the kernel's names ("0-3,6\n"): -1 when it
// cannot be read, as when /sys is not mounted.
int count_listed(const char *path)
{
    char text[256];
    if (read_small_file(path, text, sizeof text) < 0)
        return -1;
    int count = 0;
    for (const char *p = text; *p >= '0' && *p <= '9';) {
        int first = number(p), last = first;
        if (*p == '-')
            last = number(++p);
        count += last - first + 1;
        if (*p == ',')
            p++;
    }
    return count;
}

// Without the lists, the processors this process may run on; one at least.
// The answer is never a failure, so errno stays as it was.
long processors(const char *list)
{
    int saved = errno;
    int count = count_listed(list);
    if (count <= 0) {
        unsigned long mask[32];
        int bytes = raw_sched_getaffinity(0, sizeof mask, mask);
        count = 0;
        // One step per set bit (libgcc's population count would bring a
        // routine of its own for this one loop).
        for (int i = 0; i < bytes >> 2; i++)
            for (unsigned long m = mask[i]; m != 0; m &= m - 1)
                count++;
    }
    errno = saved;
    return count > 0 ? count : 1;
}
}
}

extern "C" long sysconf(int name)
{
    unsigned index = static_cast<unsigned>(name - _SC_LOGIN_NAME_MAX);
    if (index < rt::answer_count)
        return rt::fixed.value[rt::fixed.place[index]];
    switch (name) {
    case _SC_ARG_MAX: return rt::argument_space();
    case _SC_CLK_TCK: return rt::aux_value(rt::at_clktck);
    case _SC_HOST_NAME_MAX: return HOST_NAME_MAX;
    case _SC_NPROCESSORS_CONF: return rt::processors("/sys/devices/system/cpu/present");
    case _SC_NPROCESSORS_ONLN: return rt::processors("/sys/devices/system/cpu/online");
    case _SC_OPEN_MAX:
    case _SC_STREAM_MAX:        // a stream is a descriptor
    case _SC_CHILD_MAX: return rt::limit_or_none(name == _SC_CHILD_MAX ? RLIMIT_NPROC : RLIMIT_NOFILE);
    case _SC_PAGESIZE: return static_cast<long>(page_size);
    case _SC_PHYS_PAGES:
    case _SC_AVPHYS_PAGES: return rt::memory_pages(name == _SC_AVPHYS_PAGES);
    case _SC_SIGQUEUE_MAX: return rt::limit_or_none(RLIMIT_SIGPENDING);
    default:
        errno = EINVAL;
        return -1;
    }
}

extern "C" int getpagesize(void) { return static_cast<int>(page_size); }
