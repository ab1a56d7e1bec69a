// shm_open, shm_unlink: a shared memory object "/name" is the file name in
// /dev/shm, a memory file system.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include "ipc/internal.h"

namespace rt {
namespace {
constexpr char shm_dir[] = "/dev/shm";

// "/name" is one slash and a name that is neither empty, a dot entry nor a
// path. Opens the object, or removes it.
int shm_call(const char *name, bool remove, int flags, mode_t mode)
{
    u32 n = strlen(name) - 1;   // after the slash
    const char *base = name + 1;
    bool invalid = name[0] != '/' || n == 0 || memchr(base, '/', n) != nullptr ||
                   (base[0] == '.' && (n == 1 || (n == 2 && base[1] == '.')));
    int error = invalid ? EINVAL : n > NAME_MAX ? ENAMETOOLONG : 0;
    if (error != 0) {
        errno = error;
        return -1;
    }
    char path[sizeof shm_dir - 1 + 1 + NAME_MAX + 1];
    memcpy(path, shm_dir, sizeof shm_dir - 1);
    memcpy(path + sizeof shm_dir - 1, name, n + 2);   // the slash, the name, its null
    // The object is never a link followed elsewhere, and never outlives an
    // exec as an open descriptor.
    return remove ? unlink(path) : open(path, flags | O_NOFOLLOW | O_CLOEXEC, mode);
}
}
}

extern "C" int shm_open(const char *name, int flags, mode_t mode) { return rt::shm_call(name, false, flags, mode); }

extern "C" int shm_unlink(const char *name) { return rt::shm_call(name, true, 0, 0); }
