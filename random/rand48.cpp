// The generating front ends: signed 32 bits (j, m) or the top 31 bits (n, l)
// of a step, on the caller's state (j, n) or the shared one (m, l).
#include <stdlib.h>
#include "random/internal.h"

extern "C" long jrand48(unsigned short xsubi[3]) { return static_cast<long>(rt::rand48_step(xsubi)); }
extern "C" long nrand48(unsigned short xsubi[3]) { return static_cast<long>(rt::rand48_step(xsubi) >> 1); }
extern "C" long mrand48(void) { return jrand48(rt::rand48_state); }
extern "C" long lrand48(void) { return nrand48(rt::rand48_state); }
