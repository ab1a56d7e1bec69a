// The attributes of posix_spawn: a record the caller owns, read by the
// child; every field but the flags applies only when its flag is set.
#include <errno.h>
#include <spawn.h>
#include "process/internal.h"

namespace {
// The flags that spawn_child acts on; setflags refuses any other bit.
constexpr short known_flags = POSIX_SPAWN_RESETIDS | POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF |
                              POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSCHEDPARAM | POSIX_SPAWN_SETSCHEDULER |
                              POSIX_SPAWN_SETSID;
}

// Zero in every field, so no flag is set: the same record posix_spawn uses when it is given none.
extern "C" int posix_spawnattr_init(posix_spawnattr_t *attr)
{
    *attr = {};
    return 0;
}

extern "C" int posix_spawnattr_destroy(posix_spawnattr_t *) { return 0; }

extern "C" int posix_spawnattr_setflags(posix_spawnattr_t *attr, short flags)
{
    // An unknown bit gives EINVAL and leaves the old flags as they were.
    if ((flags & ~known_flags) != 0)
        return EINVAL;
    attr->__flags = flags;
    return 0;
}

// The getters return what was stored, whether or not its flag is set.
extern "C" int posix_spawnattr_getflags(const posix_spawnattr_t *attr, short *flags)
{
    *flags = attr->__flags;
    return 0;
}

extern "C" int posix_spawnattr_setpgroup(posix_spawnattr_t *attr, pid_t group)
{
    // With POSIX_SPAWN_SETPGROUP the child calls setpgid(0, group); 0 makes it lead a group of its
    // own.
    attr->__pgroup = group;
    return 0;
}

extern "C" int posix_spawnattr_getpgroup(const posix_spawnattr_t *attr, pid_t *group)
{
    *group = attr->__pgroup;
    return 0;
}

extern "C" int posix_spawnattr_setsigmask(posix_spawnattr_t *attr, const sigset_t *mask)
{
    // With POSIX_SPAWN_SETSIGMASK this replaces the caller's mask in the child just before the
    // exec.
    attr->__sigmask = *mask;
    return 0;
}

extern "C" int posix_spawnattr_getsigmask(const posix_spawnattr_t *attr, sigset_t *mask)
{
    *mask = attr->__sigmask;
    return 0;
}

extern "C" int posix_spawnattr_setsigdefault(posix_spawnattr_t *attr, const sigset_t *set)
{
    // These signals go to their default action in the child, along with every caught one.
    attr->__sigdefault = *set;
    return 0;
}

extern "C" int posix_spawnattr_getsigdefault(const posix_spawnattr_t *attr, sigset_t *set)
{
    *set = attr->__sigdefault;
    return 0;
}

extern "C" int posix_spawnattr_setschedpolicy(posix_spawnattr_t *attr, int policy)
{
    // Used only under POSIX_SPAWN_SETSCHEDULER, which also takes the parameters; with it set,
    // SETSCHEDPARAM is not applied on its own.
    attr->__policy = policy;
    return 0;
}

extern "C" int posix_spawnattr_getschedpolicy(const posix_spawnattr_t *attr, int *policy)
{
    *policy = attr->__policy;
    return 0;
}

extern "C" int posix_spawnattr_setschedparam(posix_spawnattr_t *attr, const struct sched_param *param)
{
    attr->__param = *param;
    return 0;
}

extern "C" int posix_spawnattr_getschedparam(const posix_spawnattr_t *attr, struct sched_param *param)
{
    *param = attr->__param;
    return 0;
}
