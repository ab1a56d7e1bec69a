// Absolute values. int and long are one 32-bit type here, so labs is abs
// under a second name.
#include <stdlib.h>

extern "C" int abs(int v) { return v < 0 ? -v : v; }
extern "C" long labs(long) __attribute__((alias("abs")));
extern "C" long long llabs(long long v) { return v < 0 ? -v : v; }
