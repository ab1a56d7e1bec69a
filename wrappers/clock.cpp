// clock: the processor time of this process, in microseconds.
#include <limits.h>
#include <time.h>
#include "internal/base.h"

// Past LONG_MAX microseconds (about 35 minutes of processor time) the time
// cannot be represented: -1, as when it cannot be read.
extern "C" clock_t clock(void)
{
    struct timespec t;
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0)
        return -1;
    rt::u64 micro = static_cast<rt::u64>(t.tv_sec) * 1000000 + static_cast<rt::u32>(t.tv_nsec) / 1000;
    return micro > LONG_MAX ? -1 : static_cast<clock_t>(micro);
}
