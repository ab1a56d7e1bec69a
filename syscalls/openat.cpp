// openat: open relative to a directory descriptor, with open's rules: the
// mode word is always passed, and every open is a large-file open.
#include <fcntl.h>
#include <stdarg.h>
#include "syscalls/internal.h"

extern "C" int openat(int dirfd, const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    unsigned mode = va_arg(ap, unsigned);
    va_end(ap);
    return syscall_entry(rt::nr_openat, dirfd, path, flags | O_LARGEFILE, mode);
}
