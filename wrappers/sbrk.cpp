// sbrk: every area handed out starts on a 32-byte boundary; up to 31 bytes
// after the old break are skipped to get there.
#include <errno.h>
#include <unistd.h>
#include <tern.h>
#include "wrappers/internal.h"

namespace {
void *const failed = reinterpret_cast<void *>(-1);
}

extern "C" void *sbrk(__INTPTR_TYPE__ increment)
{
    using rt::u32;
    if (rt::current_break == 0)
        rt::current_break = reinterpret_cast<u32>(raw_brk(nullptr));
    u32 start = (rt::current_break + 31) & ~31u;
    u32 end = start + static_cast<u32>(increment);   // below start for a negative increment
    if (increment > 0 && end < start) {
        errno = ENOMEM;
        return failed;
    }
    void *now = raw_brk(reinterpret_cast<void *>(end));
    if (now == failed)
        return failed;
    // The kernel answers with the break it has now: the end asked for, or
    // after a refusal (to grow or to shrink) the break it kept.
    rt::current_break = reinterpret_cast<u32>(now);
    if (rt::current_break != end) {
        errno = ENOMEM;
        return failed;
    }
    return reinterpret_cast<void *>(start);
}
