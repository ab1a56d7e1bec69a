// fork: the streams are written out and their input given back first, so
// that nothing is written twice and both processes read on from one place;
// the child leaves to the parent what it read ahead from a pipe or terminal.
#include <unistd.h>
#include "stdio/internal.h"
#include "syscalls/internal.h"

extern "C" pid_t fork(void)
{
    streams_before_fork();
    pid_t pid = syscall_entry(rt::nr_fork);
    if (pid == 0)
        rt::drop_stream_input();
    return pid;
}
