// The file actions of posix_spawn: a growing array of what the child does,
// in order; open and chdir keep their own copy of the path.
#include <errno.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "process/internal.h"

namespace rt {
namespace {
// A descriptor number the process could have: below its descriptor limit.
bool fits(int fd)
{
    return fd >= 0 && static_cast<u32>(fd) < static_cast<u32>(sysconf(_SC_OPEN_MAX));
}

// A new entry at the end of the array: 0, EBADF for a descriptor number the
// process cannot have, or ENOMEM with nothing changed.
int add(posix_spawn_file_actions_t *actions, SpawnActionKind kind, int fd, int other, const char *path, mode_t mode)
{
    if ((kind != SpawnActionKind::chdir && !fits(fd)) || (kind == SpawnActionKind::dup2 && !fits(other)))
        return EBADF;
    char *copy = nullptr;
    if (path != nullptr && (copy = strdup(path)) == nullptr)
        return ENOMEM;
    if (actions->__count == actions->__capacity) {
        int capacity = actions->__capacity * 2 + 4;
        void *grown = realloc(actions->__actions, capacity * sizeof(SpawnAction));
        if (grown == nullptr) {
            free(copy);
            return ENOMEM;
        }
        actions->__actions = grown;
        actions->__capacity = capacity;
    }
    static_cast<SpawnAction *>(actions->__actions)[actions->__count++] = {kind, fd, other, mode, copy};
    return 0;
}
}
}

using rt::SpawnActionKind;

extern "C" int posix_spawn_file_actions_init(posix_spawn_file_actions_t *actions)
{
    *actions = {0, 0, nullptr};
    return 0;
}

extern "C" int posix_spawn_file_actions_destroy(posix_spawn_file_actions_t *actions)
{
    rt::SpawnAction *list = static_cast<rt::SpawnAction *>(actions->__actions);
    for (int i = 0; i < actions->__count; i++)
        free(list[i].path);
    free(list);
    return posix_spawn_file_actions_init(actions);
}

extern "C" int posix_spawn_file_actions_addopen(posix_spawn_file_actions_t *actions, int fd, const char *path,
                                                int flags, mode_t mode)
{
    return rt::add(actions, SpawnActionKind::open, fd, flags, path, mode);
}

extern "C" int posix_spawn_file_actions_addclose(posix_spawn_file_actions_t *actions, int fd)
{
    return rt::add(actions, SpawnActionKind::close, fd, 0, nullptr, 0);
}

extern "C" int posix_spawn_file_actions_adddup2(posix_spawn_file_actions_t *actions, int fd, int new_fd)
{
    return rt::add(actions, SpawnActionKind::dup2, new_fd, fd, nullptr, 0);
}

extern "C" int posix_spawn_file_actions_addchdir(posix_spawn_file_actions_t *actions, const char *path)
{
    return rt::add(actions, SpawnActionKind::chdir, 0, 0, path, 0);
}

extern "C" int posix_spawn_file_actions_addfchdir(posix_spawn_file_actions_t *actions, int fd)
{
    return rt::add(actions, SpawnActionKind::fchdir, fd, 0, nullptr, 0);
}

extern "C" int posix_spawn_file_actions_addchdir_np(posix_spawn_file_actions_t *, const char *)
    __attribute__((alias("posix_spawn_file_actions_addchdir")));
extern "C" int posix_spawn_file_actions_addfchdir_np(posix_spawn_file_actions_t *, int)
    __attribute__((alias("posix_spawn_file_actions_addfchdir")));
