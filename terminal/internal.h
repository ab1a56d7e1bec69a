// What the pseudo-terminal functions share.
#ifndef TERN_TERMINAL_INTERNAL_H
#define TERN_TERMINAL_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The longest slave name, "/dev/pts/4294967295", and its null.
constexpr u32 pty_name_size = 20;
// The name of the slave of the master fd into name (pty_name_size bytes):
// 0, or -1 with errno when fd is no master.
int pty_name(int fd, char *name);
}

#endif
