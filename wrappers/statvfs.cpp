// statvfs, fstatvfs: the kernel's 64-bit statfs record in the portable form.
#include <sys/statvfs.h>
#include "wrappers/internal.h"

namespace rt {
namespace {
// The kernel marks its mount flags as filled in with a bit that is no flag.
constexpr unsigned long flags_valid = 0x0020;

// The five counts, f_blocks to f_ffree, lie alike in both records.
constexpr unsigned count_bytes = 5 * sizeof(fsblkcnt_t);
static_assert(__builtin_offsetof(struct statvfs, f_blocks) == __builtin_offsetof(struct statfs, f_blocks));
static_assert(__builtin_offsetof(struct statvfs, f_ffree) == __builtin_offsetof(struct statfs, f_ffree));
static_assert(__builtin_offsetof(struct statvfs, f_favail) - __builtin_offsetof(struct statvfs, f_blocks) == count_bytes);

// The statistics of the file system of a path, or without one of a descriptor.
int statvfs_of(const char *path, int fd, struct statvfs *buf)
{
    struct statfs fs;
    if (statfs_of(path, fd, &fs) != 0)
        return -1;
    buf->f_bsize = fs.f_bsize;
    buf->f_frsize = fs.f_frsize;
    __builtin_memcpy(&buf->f_blocks, &fs.f_blocks, count_bytes);
    buf->f_favail = fs.f_ffree;
    buf->f_fsid = static_cast<unsigned long>(fs.f_fsid.__val[0]);
    buf->f_flag = fs.f_flags & ~flags_valid;
    buf->f_namemax = fs.f_namelen;
    return 0;
}
}
}

extern "C" int statvfs(const char *path, struct statvfs *buf) { return rt::statvfs_of(path, -1, buf); }
extern "C" int fstatvfs(int fd, struct statvfs *buf) { return rt::statvfs_of(nullptr, fd, buf); }
