// initstate and setstate: the additive generator's state buffer is the
// caller's; each hands back the one in use before, its place recorded.
#include <errno.h>
#include <stdlib.h>
#include "random/internal.h"

namespace rt {
namespace {
// Records the place in the buffer in use, which is then given back.
char *save_place()
{
    RandomState &s = random_current();
    random_record(s);
    return reinterpret_cast<char *>(s.table - 1);
}
}
}

// The type follows the size: under 32 bytes 0, then 1 to 4 for 32, 64, 128
// and 256 bytes and more.
extern "C" char *initstate(unsigned int seed, char *state, size_t n)
{
    if (n < 8) {
        errno = EINVAL;
        return nullptr;
    }
    char *old = rt::save_place();
    rt::u32 type = n < 32 ? 0 : n >= 256 ? 4 : 27 - __builtin_clz(n);
    rt::random_attach(state, type, 0);
    rt::random_seed(seed);
    return old;
}

// A first word whose place lies outside its table (type 0 has the one
// place 0) fails with EINVAL and changes nothing.
extern "C" char *setstate(char *state)
{
    rt::u32 word = *reinterpret_cast<rt::Word *>(state);
    rt::u32 type = word % 5, rear = word / 5;
    if (rear > rt::random_degree(type) - (type != 0)) {
        errno = EINVAL;
        return nullptr;
    }
    char *old = rt::save_place();
    rt::random_attach(state, type, rear);
    return old;
}
