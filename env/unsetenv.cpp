// unsetenv: removes the first entry of the name, closing the gap; the
// removed string stays allocated (a getenv result may still point into it).
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "env/internal.h"

extern "C" int unsetenv(const char *name)
{
    if (!rt::env_name_valid(name)) {
        errno = EINVAL;
        return -1;
    }
    rt::u32 len = strlen(name);
    char **e = environ;
    if (e == nullptr)
        return 0;
    for (; *e != nullptr; e++) {
        if (strncmp(name, *e, len) == 0 && (*e)[len] == '=') {
            do
                e[0] = e[1];
            while (*e++ != nullptr);
            break;
        }
    }
    return 0;
}
