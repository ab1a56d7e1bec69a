// Program execution: the core of the exec family's list forms, the shell
// that system and popen run, and the two sides of posix_spawn.
#ifndef TERN_PROCESS_INTERNAL_H
#define TERN_PROCESS_INTERNAL_H
#include <stdarg.h>
#include <bits/abi.h>
#include <spawn.h>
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

// One entry of a posix_spawn_file_actions_t's array. other is the source
// descriptor of a dup2, the flags of an open; path is the action's own copy.
enum class SpawnActionKind : u8 { open, close, dup2, chdir, fchdir };
struct SpawnAction {
    SpawnActionKind kind;
    int fd, other;
    mode_t mode;
    char *path;
};

// What the child of posix_spawn is to do, in the parent's frame (which a
// vfork child shares, and only reads).
struct SpawnPlan {
    const char *path;
    char *const *argv, *const *envp;
    const posix_spawn_file_actions_t *actions;
    const posix_spawnattr_t *attr;      // never null: no attributes are all clear
    sigset_t mask;                      // the caller's, kept unless attr sets one
    int report;                         // a pipe's close-on-exec writing end
    int other_end;
    bool search;                        // search PATH as execvp does
};

// In the child of posix_spawn: applies the plan and runs the program, or
// writes the error number that stopped it to the report end and ends with
// status 127.
[[noreturn]] void spawn_child(const SpawnPlan &plan);
}

#endif
