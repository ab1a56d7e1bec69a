// System V IPC and shared memory objects offer the other areas nothing but
// their public headers; the calls themselves are lines of syscalls/calls.def.
#ifndef TERN_IPC_INTERNAL_H
#define TERN_IPC_INTERNAL_H
#include "internal/base.h"
#endif
