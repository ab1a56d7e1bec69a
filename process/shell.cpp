// The shell's two ends shared by system and popen: a forked child becomes
// "sh -c command", and the parent waits for that one child.
#include <errno.h>
#include <paths.h>
#include <sys/wait.h>
#include <unistd.h>
#include "process/internal.h"

namespace rt {
namespace {
// Only a child ever stores the command here, after the fork.
constinit char *shell_args[4] = {const_cast<char *>(_PATH_BSHELL), const_cast<char *>("-c"), nullptr, nullptr};
}

void run_shell(const char *command)
{
    shell_args[2] = const_cast<char *>(command);
    execve(shell_args[0], shell_args, environ);
    _exit(127);
}

// A handled signal may interrupt the wait; the child is still ours to wait
// for, and a wait that then succeeds leaves errno as it was. Any other
// failure leaves no status to report.
int wait_for(pid_t pid)
{
    int status, errno_before = errno;
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR)
        errno = errno_before;
    return waited < 0 ? -1 : status;
}
}
