// The child of posix_spawn: its signals, then its attributes, then the file
// actions in order, then the program. Until the exec it may share the
// parent's memory, so it changes nothing there but the kernel's state.
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>
#include "process/internal.h"

namespace rt {
namespace {
// A caught signal's handler is the caller's code, which must never run in
// the child: every such signal goes back to its default action, and so do
// those that the attributes name. Signals are still all blocked here.
void reset_signals(const posix_spawnattr_t &attr)
{
    sigset_t named = (attr.__flags & POSIX_SPAWN_SETSIGDEF) != 0 ? attr.__sigdefault : 0;
    struct sigaction action, default_action = {};
    for (int sig = 1; sig < NSIG; sig++) {
        if (sigaction(sig, nullptr, &action) < 0)
            continue;
        bool caught = action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
        if (caught || sigismember(&named, sig))
            sigaction(sig, &default_action, nullptr);
    }
}

// 0, or -1 with errno set by the step that failed.
int apply_attributes(const posix_spawnattr_t &attr)
{
    short flags = attr.__flags;
    if ((flags & POSIX_SPAWN_SETSID) != 0 && setsid() < 0)
        return -1;
    if ((flags & POSIX_SPAWN_SETPGROUP) != 0 && setpgid(0, attr.__pgroup) < 0)
        return -1;
    if ((flags & POSIX_SPAWN_SETSCHEDULER) != 0) {
        if (sched_setscheduler(0, attr.__policy, &attr.__param) < 0)
            return -1;
    } else if ((flags & POSIX_SPAWN_SETSCHEDPARAM) != 0 && sched_setparam(0, &attr.__param) < 0) {
        return -1;
    }
    // The group first: with the user's identity gone, it could not change.
    if ((flags & POSIX_SPAWN_RESETIDS) != 0 && (setegid(getgid()) < 0 || seteuid(getuid()) < 0))
        return -1;
    return 0;
}

// The report end is the child's own: an action that names its number finds
// it closed, as in the parent, and the end moves to another number first.
int apply_action(const SpawnAction &action, int &report)
{
    if (action.fd == report || (action.kind == SpawnActionKind::dup2 && action.other == report)) {
        int moved = fcntl(report, F_DUPFD_CLOEXEC, 0);
        if (moved < 0)
            return -1;
        close(report);
        report = moved;
    }
    switch (action.kind) {
    case SpawnActionKind::open: {
        int fd = open(action.path, action.other, action.mode);
        if (fd < 0 || fd == action.fd)
            return fd;
        int result = dup2(fd, action.fd);
        close(fd);
        return result;
    }
    case SpawnActionKind::close:
        close(action.fd);   // one that was not open is closed all the same
        return 0;
    case SpawnActionKind::dup2:
        return action.other == action.fd ? fcntl(action.fd, F_SETFD, 0) : dup2(action.other, action.fd);
    case SpawnActionKind::chdir:
        return chdir(action.path);
    case SpawnActionKind::fchdir:
        return fchdir(action.fd);
    }
    return 0;
}

int apply_actions(const posix_spawn_file_actions_t *actions, int &report)
{
    if (actions == nullptr)
        return 0;
    const SpawnAction *list = static_cast<const SpawnAction *>(actions->__actions);
    for (int i = 0; i < actions->__count; i++)
        if (apply_action(list[i], report) < 0)
            return -1;
    return 0;
}
}

void spawn_child(const SpawnPlan &plan)
{
    int report = plan.report;
    close(plan.other_end);
    reset_signals(*plan.attr);
    if (apply_attributes(*plan.attr) == 0 && apply_actions(plan.actions, report) == 0) {
        const sigset_t *mask = (plan.attr->__flags & POSIX_SPAWN_SETSIGMASK) != 0 ? &plan.attr->__sigmask : &plan.mask;
        sigprocmask(SIG_SETMASK, mask, nullptr);
        (plan.search ? execvpe : execve)(plan.path, plan.argv, plan.envp);
    }
    int error = errno;
    write(report, &error, sizeof error);
    _exit(127);
}
}
