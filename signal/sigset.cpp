// The signal set operations besides sigemptyset: bits 0..31 of the one word
// are the signals 1..32.
#include <errno.h>
#include <signal.h>

namespace rt {
namespace {
inline bool valid_signal(int n) { return static_cast<unsigned int>(n) - 1 <= 31; }

// The one failure of the three, out of line: each jumps to it.
[[gnu::noinline]] int invalid_signal()
{
    errno = EINVAL;
    return -1;
}
}
}

extern "C" int sigfillset(sigset_t *set)
{
    *set = ~0UL;
    return 0;
}

extern "C" int sigaddset(sigset_t *set, int n)
{
    if (!rt::valid_signal(n))
        return rt::invalid_signal();
    *set |= 1UL << (n - 1);
    return 0;
}

extern "C" int sigdelset(sigset_t *set, int n)
{
    if (!rt::valid_signal(n))
        return rt::invalid_signal();
    *set &= ~(1UL << (n - 1));
    return 0;
}

extern "C" int sigismember(const sigset_t *set, int n)
{
    if (!rt::valid_signal(n))
        return rt::invalid_signal();
    return static_cast<int>(*set >> (n - 1) & 1);
}
