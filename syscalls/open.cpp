// open: the mode word is always taken and passed, and every open is a
// large-file open, so that 64-bit offsets work on every descriptor.
#include <fcntl.h>
#include <stdarg.h>
#include "syscalls/internal.h"

extern "C" int open(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    unsigned mode = va_arg(ap, unsigned);
    va_end(ap);
    return syscall_entry(rt::nr_open, path, flags | O_LARGEFILE, mode);
}
