// State the kernel-call wrappers share among themselves.
#ifndef TERN_WRAPPERS_INTERNAL_H
#define TERN_WRAPPERS_INTERNAL_H
#include <sys/statfs.h>
#include "internal/base.h"

namespace rt {
// The program break as the kernel last reported it to brk or sbrk; 0 until
// the first successful brk or the first sbrk.
extern u32 current_break;

// The statistics of the file system of a path, or without one of a
// descriptor: the one source of statvfs, fstatvfs, pathconf and fpathconf.
inline int statfs_of(const char *path, int fd, struct statfs *fs)
{
    return path != nullptr ? statfs(path, fs) : fstatfs(fd, fs);
}
}

#endif
