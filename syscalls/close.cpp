// close, dup2: the kernel's calls, and a descriptor that closes leaves no
// stream state behind for the next one given its number.
#include <unistd.h>
#include "stdio/internal.h"
#include "syscalls/internal.h"

extern "C" int close(int fd)
{
    rt::stream_reset(fd);
    return syscall_entry(rt::nr_close, fd);
}

// The target is closed first unless it is the source itself.
extern "C" int dup2(int fd, int target)
{
    int r = syscall_entry(rt::nr_dup2, fd, target);
    if (r != -1 && fd != target)
        rt::stream_reset(target);
    return r;
}
