// fcntl: the 64-bit-lock variant; the third word is always passed.
#include <fcntl.h>
#include <stdarg.h>
#include "syscalls/internal.h"

extern "C" int fcntl(int fd, int cmd, ...)
{
    va_list ap;
    va_start(ap, cmd);
    unsigned long arg = va_arg(ap, unsigned long);
    va_end(ap);
    return syscall_entry(rt::nr_fcntl, fd, cmd, arg);
}
