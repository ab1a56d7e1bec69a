// fchmodat: the kernel's call takes no flags. A symbolic link's own mode
// cannot be changed on Linux, so AT_SYMLINK_NOFOLLOW means: refuse a link,
// change anything else as the call without the flag does.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include "syscalls/internal.h"

extern "C" int fchmodat(int dirfd, const char *path, mode_t mode, int flags)
{
    if ((flags & ~AT_SYMLINK_NOFOLLOW) != 0) {
        errno = EINVAL;
        return -1;
    }
    if (flags != 0) {
        struct stat st;
        if (fstatat(dirfd, path, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return -1;
        if (S_ISLNK(st.st_mode)) {
            errno = EOPNOTSUPP;
            return -1;
        }
    }
    return syscall_entry(rt::nr_fchmodat, dirfd, path, mode);
}
