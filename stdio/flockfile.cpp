// flockfile, ftrylockfile, funlockfile: one thread holds every stream, so
// there is never a lock to wait for or to take.
#include <stdio.h>

extern "C" int ftrylockfile(FILE *) { return 0; }
extern "C" void flockfile(FILE *) {}
extern "C" void funlockfile(FILE *) __attribute__((alias("flockfile")));
