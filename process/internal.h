// Program execution: the core of the exec family's list forms, and the
// shell that system and popen run.
#ifndef TERN_PROCESS_INTERNAL_H
#define TERN_PROCESS_INTERNAL_H
#include <stdarg.h>
#include <bits/abi.h>
#include "internal/base.h"

namespace rt {
// Runs file with arg and the null-terminated list after it as its argument
// array; the environment is the list's next pointer when takes_env, else
// environ; search runs it through execvpe instead of execve.
int exec_list(const char *file, const char *arg, va_list ap, bool takes_env, bool search);

// In a forked child: runs "sh -c command" with environ, or ends with 127
// when the shell cannot be run.
[[noreturn]] void run_shell(const char *command);
// The wait status of child pid, waiting again after an interruption by a
// signal; -1 when it cannot be had (errno says why).
int wait_for(pid_t pid);
}

#endif
