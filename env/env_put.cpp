// env_put: replaces an entry in place, or appends, growing the array into
// allocated memory the first time it is full (n + 33 slots, then doubling).
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "env/internal.h"

namespace rt {
constinit char **env_array = nullptr;
constinit u32 env_capacity = 0;

bool env_name_valid(const char *name)
{
    return name != nullptr && *name != 0 && strchr(name, '=') == nullptr;
}

int env_put(char *entry, u32 match_len, int overwrite)
{
    char **env = environ;
    u32 n = 0;
    if (env != nullptr) {
        for (; env[n] != nullptr; n++) {
            if (strncmp(env[n], entry, match_len) == 0) {
                if (overwrite)
                    env[n] = entry;
                else
                    free(entry);
                return 0;
            }
        }
    }
    // An array the client stored in environ itself is copied, as the
    // start-up vector is, never reallocated.
    u32 capacity = env == env_array ? env_capacity : 0;
    if (n + 1 >= capacity) {
        char **grown;
        if (capacity == 0) {
            capacity = n + 33;
            grown = static_cast<char **>(malloc(capacity * sizeof(char *)));
            if (grown != nullptr) {
                for (u32 i = 0; i < n; i++)
                    grown[i] = env[i];
            }
        } else {
            capacity *= 2;
            grown = static_cast<char **>(realloc(env, capacity * sizeof(char *)));
        }
        if (grown == nullptr) {
            free(entry);
            return -1;
        }
        env = env_array = grown;
        env_capacity = capacity;
    }
    env[n] = entry;
    env[n + 1] = nullptr;
    environ = env;
    return 0;
}
}
