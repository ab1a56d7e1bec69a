// getenv: the value of the first entry that is exactly the name and '='.
#include <stdlib.h>
#include <unistd.h>
#include "env/internal.h"

// The same test as strncmp(name, entry, strlen(name)) == 0 followed by '=',
// without a call per entry: most entries differ from the name in their first
// byte, so the scan looks at that byte alone.
extern "C" [[gnu::optimize("O2")]] char *getenv(const char *name)
{
    char **e = environ;
    if (e == nullptr)
        return nullptr;
    const char first = name[0] != 0 ? name[0] : '=';
    for (;;) {
        const char *s = *e++;
        if (s == nullptr)
            return nullptr;
        if (*s != first)
            continue;
        if (name[0] == 0)
            return const_cast<char *>(s + 1);
        rt::u32 i = 1;
        while (name[i] != 0 && s[i] == name[i])
            i++;
        if (name[i] == 0 && s[i] == '=')
            return const_cast<char *>(s + i + 1);
    }
}
