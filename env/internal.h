// The environment's shared state and its one installer.
#ifndef TERN_ENV_INTERNAL_H
#define TERN_ENV_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The array this library allocated for environ, and its slots; 0 while
// environ is the start-up vector (or a client's own array). A client that
// stores an array of its own in environ makes the two differ: that array is
// copied, never reallocated.
extern char **env_array;
extern u32 env_capacity;
// Installs entry, an allocated NAME=value string whose first match_len bytes
// are the name and its '='. Takes ownership: the string is freed when it is
// not installed. 0, or -1 when the array could not grow.
int env_put(char *entry, u32 match_len, int overwrite);
// A name that can be set or removed: not null, not empty, no '='.
bool env_name_valid(const char *name);

// Option parsing, shared by getopt and the long forms. opt_cursor is the
// next option character of a cluster getopt has begun; opt_inside says
// whether it lies inside arg, so that the cluster goes on.
extern const char *opt_cursor;
bool opt_inside(const char *arg);
// The option string without a leading '+'.
inline const char *option_letters(const char *optstring) { return optstring + (*optstring == '+'); }
}

#endif
