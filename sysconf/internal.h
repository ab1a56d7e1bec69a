// The small-file reader behind the system facts, as the other areas use it.
#ifndef TERN_SYSCONF_INTERNAL_H
#define TERN_SYSCONF_INTERNAL_H
#include "internal/base.h"

namespace rt {
// The text of the file at path, read in one call into size bytes of text
// and ended with a null: its length, or -1 when it cannot be opened or
// gives nothing.
int read_small_file(const char *path, char *text, u32 size);
}

#endif
