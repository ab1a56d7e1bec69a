// State the kernel-call wrappers share among themselves.
#ifndef TERN_WRAPPERS_INTERNAL_H
#define TERN_WRAPPERS_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The program break as the kernel last reported it to brk or sbrk; 0 until
// the first successful brk or the first sbrk.
extern u32 current_break;
}

#endif
