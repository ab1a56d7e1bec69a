// Program execution: the core of the exec family's list forms.
#ifndef TERN_PROCESS_INTERNAL_H
#define TERN_PROCESS_INTERNAL_H
#include <stdarg.h>
#include "internal/base.h"

namespace rt {
// Runs file with arg and the null-terminated list after it as its argument
// array; the environment is the list's next pointer when takes_env, else
// environ; search runs it through execvpe instead of execve.
int exec_list(const char *file, const char *arg, va_list ap, bool takes_env, bool search);
}

#endif
