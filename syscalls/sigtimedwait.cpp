// sigtimedwait and sigwaitinfo: the kernel's real-time wait takes a set of
// two words and its size; the library's one-word set becomes the low word.
#include <signal.h>
#include "syscalls/internal.h"

static_assert(sizeof(siginfo_t) == 128, "the kernel's information record");
static_assert(sizeof(struct timespec) == 8, "the 32-bit time record of the old call");

extern "C" int sigtimedwait(const sigset_t *set, siginfo_t *info, const struct timespec *timeout)
{
    const unsigned long wide[2] = {*set, 0};
    return syscall_entry(rt::nr_sigtimedwait, wide, info, timeout, sizeof wide);
}

extern "C" int sigwaitinfo(const sigset_t *set, siginfo_t *info)
{
    return sigtimedwait(set, info, nullptr);
}
