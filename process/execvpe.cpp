// execvpe: a name without '/' is tried in each PATH entry in turn.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "process/internal.h"

namespace {
constexpr char default_path[] = "/bin:/usr/bin:.";
constexpr rt::u32 candidate_max = 4095;   // plus the terminating null: 4096
}

extern "C" int execvpe(const char *file, char *const argv[], char *const envp[])
{
    if (strchr(file, '/') != nullptr)
        return execve(file, argv, envp);
    const char *p = getenv("PATH");
    if (p == nullptr)
        p = default_path;
    rt::u32 file_len = strlen(file);
    char candidate[candidate_max + 1];
    errno = ENOENT;
    for (;;) {
        const char *end = p;
        while (*end != 0 && *end != ':')
            end++;
        rt::u32 len = end - p;
        // An empty entry gives the name alone: the current directory.
        bool slash = len == 0 || p[len - 1] == '/';
        if (len + !slash + file_len <= candidate_max) {
            memcpy(candidate, p, len);
            if (!slash)
                candidate[len++] = '/';
            memcpy(candidate + len, file, file_len + 1);
            execve(candidate, argv, envp);
            // These say the program was found but cannot run: stop here.
            if (errno == E2BIG || errno == ENOEXEC || errno == ENOMEM || errno == ETXTBSY)
                return -1;
        }
        if (*end == 0)
            return -1;
        p = end + 1;
    }
}
