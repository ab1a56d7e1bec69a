// sysconf: the system facts a program may ask for: fixed ones from a table,
// the others from what start-up kept, the resource limits, the memory
// counts and the kernel's lists of processors.
#include <errno.h>
#include <limits.h>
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
// are no time zone names) and errno is left as it was.
constexpr long fixed[] = {
    LOGIN_NAME_MAX, TTY_NAME_MAX, LINE_MAX, NGROUPS_MAX, SYMLOOP_MAX,
    -1, -1,                     // _SC_GETPW_R_SIZE_MAX, _SC_GETGR_R_SIZE_MAX
    RE_DUP_MAX, IOV_MAX,
    -1,                         // _SC_TZNAME_MAX
    200809, 200809, 700,        // _SC_VERSION, _SC_2_VERSION, _SC_XOPEN_VERSION
    200809,                     // _SC_MONOTONIC_CLOCK
    1, 1,                       // _SC_SAVED_IDS, _SC_JOB_CONTROL
};
static_assert(sizeof fixed / sizeof fixed[0] == _SC_JOB_CONTROL - _SC_LOGIN_NAME_MAX + 1);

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
    if (index < sizeof rt::fixed / sizeof rt::fixed[0])
        return rt::fixed[index];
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
    default:
        errno = EINVAL;
        return -1;
    }
}

extern "C" int getpagesize(void) { return static_cast<int>(page_size); }
