// The exec front ends: argument lists become arrays on the stack; the p
// forms search PATH through execvpe.
#include <stdarg.h>
#include <unistd.h>
#include <tern.h>
#include "process/internal.h"

namespace rt {
int exec_list(const char *file, const char *arg, va_list ap, bool takes_env, bool search)
{
    // Count up to and including the null, never reading past it; a null arg
    // is the whole list.
    u32 n = 0;
    va_list count;
    va_copy(count, ap);
    if (arg != nullptr)
        do
            n++;
        while (va_arg(count, const char *) != nullptr);
    va_end(count);

    alignas(16) char *argv[n + 1];
    argv[0] = const_cast<char *>(arg);
    for (u32 i = 1; i <= n; i++)
        argv[i] = va_arg(ap, char *);
    char *const *envp = takes_env ? va_arg(ap, char *const *) : environ;
    return search ? execvpe(file, argv, envp) : execve(file, argv, envp);
}
}

extern "C" int execl(const char *path, const char *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    int result = rt::exec_list(path, arg, ap, false, false);
    va_end(ap);
    return result;
}

extern "C" int execle(const char *path, const char *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    int result = rt::exec_list(path, arg, ap, true, false);
    va_end(ap);
    return result;
}

extern "C" int execlp(const char *file, const char *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    int result = rt::exec_list(file, arg, ap, false, true);
    va_end(ap);
    return result;
}

extern "C" int execlpe(const char *file, const char *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    int result = rt::exec_list(file, arg, ap, true, true);
    va_end(ap);
    return result;
}

extern "C" int execv(const char *path, char *const argv[])
{
    return execve(path, argv, environ);
}

extern "C" int execvp(const char *file, char *const argv[])
{
    return execvpe(file, argv, environ);
}
