// Memory and string routines that other areas use beyond the public ones.
#ifndef TERN_STRING_INTERNAL_H
#define TERN_STRING_INTERNAL_H
#include "internal/base.h"
#endif
