// system: "/bin/sh -c command", with the terminal's interrupt and quit
// ignored and SIGCHLD blocked while the shell runs.
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include "process/internal.h"

namespace rt {
namespace {
// Only the child ever stores the command here, after the fork.
constinit char *shell_args[4] = {const_cast<char *>("/bin/sh"), const_cast<char *>("-c"), nullptr, nullptr};

struct SavedSignals {
    struct sigaction interrupt, quit;
    sigset_t mask;
};

void restore(const SavedSignals &saved)
{
    sigaction(SIGINT, &saved.interrupt, nullptr);
    sigaction(SIGQUIT, &saved.quit, nullptr);
    sigprocmask(SIG_SETMASK, &saved.mask, nullptr);
}
}
}

extern "C" int system(const char *command)
{
    struct sigaction ignore = {SIG_IGN, 0, 0, nullptr};
    rt::SavedSignals saved;
    sigaction(SIGINT, &ignore, &saved.interrupt);
    sigaction(SIGQUIT, &ignore, &saved.quit);
    sigset_t child = 1UL << (SIGCHLD - 1);
    sigprocmask(SIG_BLOCK, &child, &saved.mask);

    pid_t pid = fork();
    if (pid < 0) {
        rt::restore(saved);
        return -1;
    }
    if (pid == 0) {
        rt::restore(saved);
        rt::shell_args[2] = const_cast<char *>(command);
        execve(rt::shell_args[0], rt::shell_args, environ);
        _exit(127);
    }
    // A handled signal may interrupt the wait; the shell is still ours to
    // wait for, and a wait that then succeeds leaves errno as it was. Any
    // other failure leaves no status to report.
    int status, errno_before = errno;
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR)
        errno = errno_before;
    rt::restore(saved);
    return waited < 0 ? -1 : status;
}
