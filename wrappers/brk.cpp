// brk: the kernel's call answers with the break it has, never an error
// number; any answer but the address asked for is a refusal.
#include <unistd.h>
#include <tern.h>
#include "wrappers/internal.h"

namespace rt {
constinit u32 current_break = 0;
}

extern "C" int brk(void *addr)
{
    void *now = raw_brk(addr);
    if (now != addr)
        return -1;
    rt::current_break = reinterpret_cast<rt::u32>(now);
    return 0;
}
