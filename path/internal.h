// What the path operations share.
#ifndef TERN_PATH_INTERNAL_H
#define TERN_PATH_INTERNAL_H
#include <bits/abi.h>
#include "internal/base.h"

namespace rt {
// The length of path without its trailing slashes, a lone "/" kept; 0 for a
// null or empty path. basename and dirname start from it.
size_t path_length(const char *path);
}

#endif
