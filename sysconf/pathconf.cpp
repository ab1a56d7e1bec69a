// pathconf, fpathconf: the limits of a file, from the statistics of its file
// system where they depend on it.
#include <errno.h>
#include <limits.h>
#include <unistd.h>
#include "wrappers/internal.h"

namespace rt {
namespace {
// The answers that are the same on every file system; -1 where there is no
// limit or the option is not offered. Zero marks the names answer() takes.
constexpr short same_everywhere[] = {
    0,          // _PC_LINK_MAX
    255,        // _PC_MAX_CANON: the terminal's line buffer
    255,        // _PC_MAX_INPUT
    0,          // _PC_NAME_MAX
    PATH_MAX,
    PIPE_BUF,
    1,          // _PC_CHOWN_RESTRICTED: only a privileged process gives a file away
    1,          // _PC_NO_TRUNC: a long name fails, it is not cut
    0,          // _PC_VDISABLE: the byte that turns a terminal's special character off
    -1, -1, -1, // _PC_SYNC_IO, _PC_ASYNC_IO, _PC_PRIO_IO
    -1,         // _PC_SOCK_MAXBUF
    64,         // _PC_FILESIZEBITS: off_t is 64 bits
    -1, -1,     // _PC_REC_INCR_XFER_SIZE, _PC_REC_MAX_XFER_SIZE
    0, 0, 0,    // _PC_REC_MIN_XFER_SIZE, _PC_REC_XFER_ALIGN, _PC_ALLOC_SIZE_MIN
    -1,         // _PC_SYMLINK_MAX: as long as a path
    1,          // _PC_2_SYMLINKS
};
static_assert(sizeof same_everywhere / sizeof same_everywhere[0] == _PC_2_SYMLINKS + 1);

// The kernel does not report a file system's link limit: the known ones by
// their magic numbers, and 127 (the customary Linux answer) for the others.
struct LinkLimit {
    unsigned long type;
    long most;
};
constexpr LinkLimit link_limits[] = {
    { 0xef53, 65000 },          // ext2, ext3, ext4
    { 0x9123683e, 65535 },      // btrfs
    { 0x58465342, 2147483647 }, // xfs
};

long answer(int name, const struct statfs &fs)
{
    switch (name) {
    case _PC_LINK_MAX:
        for (const LinkLimit &limit : link_limits)
            if (limit.type == fs.f_type)
                return limit.most;
        return 127;
    case _PC_NAME_MAX:
        return static_cast<long>(fs.f_namelen);
    case _PC_REC_MIN_XFER_SIZE:
    case _PC_REC_XFER_ALIGN:
    case _PC_ALLOC_SIZE_MIN:
        return static_cast<long>(fs.f_bsize);
    }
    return same_everywhere[name];
}

// The file (a path, or without one a descriptor) is looked at for every
// name, so a missing file or a closed descriptor fails also where the
// answer would not depend on it.
long file_limit(int name, const char *path, int fd)
{
    struct statfs fs;
    if (static_cast<unsigned>(name) > _PC_2_SYMLINKS) {
        errno = EINVAL;
        return -1;
    }
    if (statfs_of(path, fd, &fs) != 0)
        return -1;
    return answer(name, fs);
}
}
}

extern "C" long pathconf(const char *path, int name) { return rt::file_limit(name, path, -1); }
extern "C" long fpathconf(int fd, int name) { return rt::file_limit(name, nullptr, fd); }
