// sigsuspend: the old call takes the new mask as a value in its third word
// and ignores the first two. The first carries the set's address as well,
// which user-mode emulators that read the mask through it also understand.
#include <signal.h>
#include "syscalls/internal.h"

extern "C" int sigsuspend(const sigset_t *set)
{
    return syscall_entry(rt::nr_sigsuspend, set, 0, *set);
}
