// system: "/bin/sh -c command", with the terminal's interrupt and quit
// ignored and SIGCHLD blocked while the shell runs.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>
#include "process/internal.h"

namespace rt {
namespace {
// What the caller had before system changed it, put back in the child before the shell runs and in
// the parent once the wait is over.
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
        // The shell starts with the caller's dispositions and mask, not the ignored ones.
        rt::restore(saved);
        rt::run_shell(command);
    }
    // The signals are put back only after the wait, so interrupt and quit stay ignored in the
    // caller for as long as the shell runs.
    int status = rt::wait_for(pid);
    rt::restore(saved);
    return status;
}
