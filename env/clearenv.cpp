// clearenv: no entries left. The library's own array keeps its slots for
// the next setenv; any other array is left as it was, in the client's hands.
#include <stdlib.h>
#include <unistd.h>
#include "env/internal.h"

namespace rt {
namespace {
// An environment with no entries that is not the library's array: the next
// entry set makes one, and nothing ever writes here.
constinit char *no_entries[1] = {nullptr};
}
}

extern "C" int clearenv(void)
{
    if (environ != nullptr && environ == rt::env_array)
        environ[0] = nullptr;
    else
        environ = rt::no_entries;
    return 0;
}
