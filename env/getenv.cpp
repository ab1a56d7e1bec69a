// getenv: the value of the first entry that is exactly the name and '='.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "env/internal.h"

extern "C" char *getenv(const char *name)
{
    rt::u32 len = strlen(name);
    char **e = environ;
    if (e == nullptr)
        return nullptr;
    // The same test as strncmp(name, entry, len) == 0 and entry[len] == '=',
    // without a call per entry.
    for (; *e != nullptr; e++) {
        const char *s = *e;
        rt::u32 i = 0;
        while (i < len && s[i] == name[i])
            i++;
        if (i == len && s[len] == '=')
            return const_cast<char *>(s + len + 1);
    }
    return nullptr;
}
