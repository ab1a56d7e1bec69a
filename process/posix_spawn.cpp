// posix_spawn, posix_spawnp: a vfork child that applies the attributes and
// file actions and runs the program; what stopped it comes back through a
// close-on-exec pipe, which reaches end of file when the program starts.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>
#include "process/internal.h"

namespace rt {
namespace {
constexpr posix_spawnattr_t no_attributes = {};

// The vfork in a frame of its own: the child leaves it only for its
// program or its end, and no variable of the caller's lives across it.
[[gnu::noinline]] pid_t start(const SpawnPlan &plan)
{
    pid_t child = vfork();
    if (child == 0)
        spawn_child(plan);
    return child;
}

// All signals stay blocked in the parent until the child has run its
// program or ended: the child then resets the caller's handlers before
// any signal can reach them, and the parent's read of the pipe is never
// interrupted. search comes in a register, the rest where the front ends
// received them, so that each front end is a jump.
[[gnu::regparm(1)]] int spawn(bool search, pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                              const posix_spawnattr_t *attr, char *const argv[], char *const envp[])
{
    int errno_before = errno, ends[2], error = 0;
    SpawnPlan plan = {path, argv, envp, actions, attr != nullptr ? attr : &no_attributes, 0, 0, 0, search};
    if (pipe2(ends, O_CLOEXEC) < 0) {
        error = errno;
    } else {
        sigset_t all = ~0UL;
        sigprocmask(SIG_BLOCK, &all, &plan.mask);
        plan.report = ends[1];
        plan.other_end = ends[0];
        pid_t child = start(plan);
        close(ends[1]);
        int reported;
        if (child < 0) {
            error = errno;
        } else if (read(ends[0], &reported, sizeof reported) == sizeof reported) {
            error = reported;
            wait_for(child);
        } else if (pid != nullptr) {
            *pid = child;
        }
        close(ends[0]);
        sigprocmask(SIG_SETMASK, &plan.mask, nullptr);
    }
    errno = errno_before;
    return error;
}
}
}

extern "C" int posix_spawn(pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                           const posix_spawnattr_t *attr, char *const argv[], char *const envp[])
{
    return rt::spawn(false, pid, path, actions, attr, argv, envp);
}

extern "C" int posix_spawnp(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                            const posix_spawnattr_t *attr, char *const argv[], char *const envp[])
{
    return rt::spawn(true, pid, file, actions, attr, argv, envp);
}
