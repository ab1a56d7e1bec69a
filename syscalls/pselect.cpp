// pselect: the kernel's pselect6 takes, as its sixth word, the address of a
// pair (the set's address, the set's size in bytes); the set is two words.
// It also writes the time left into the time it is given.
#include <sys/select.h>
#include "syscalls/internal.h"

extern "C" int pselect(int n, fd_set *read_set, fd_set *write_set, fd_set *error_set,
                       const struct timespec *timeout, const sigset_t *mask)
{
    struct timespec left;
    struct timespec *time = nullptr;
    if (timeout != nullptr) {
        left = *timeout;
        time = &left;
    }
    const unsigned long wide[2] = {mask != nullptr ? *mask : 0, 0};
    const struct { const unsigned long *set; unsigned long size; } sigmask = {mask != nullptr ? wide : nullptr, sizeof wide};
    return syscall_entry(rt::nr_pselect, n, read_set, write_set, error_set, time, &sigmask);
}
