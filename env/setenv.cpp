// setenv and putenv: each installs a fresh NAME=value string of its own.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include "env/internal.h"

extern "C" int setenv(const char *name, const char *value, int overwrite)
{
    if (!rt::env_name_valid(name)) {
        errno = EINVAL;
        return -1;
    }
    rt::u32 name_len = strlen(name), value_len = strlen(value);
    auto *entry = static_cast<char *>(malloc(name_len + value_len + 2));
    if (entry == nullptr)
        return -1;
    memcpy(entry, name, name_len);
    entry[name_len] = '=';
    memcpy(entry + name_len + 1, value, value_len + 1);
    return rt::env_put(entry, name_len + 1, overwrite);
}

// The caller's string is copied: later changes to it do not reach the
// environment.
extern "C" int putenv(char *string)
{
    const char *eq = string != nullptr ? strchr(string, '=') : nullptr;
    if (eq == nullptr) {
        errno = EINVAL;
        return -1;
    }
    char *copy = strdup(string);
    if (copy == nullptr)
        return -1;
    return rt::env_put(copy, eq - string + 1, 1);
}
