// flockfile, ftrylockfile, funlockfile: one thread holds every stream, so
// there is never a lock to wait for or to take. Also the _unlocked forms of
// the operations that stdio.h defines inline, as real functions.
#include <stdio.h>

extern "C" int ftrylockfile(FILE *) { return 0; }
extern "C" void flockfile(FILE *) {}
extern "C" void funlockfile(FILE *) __attribute__((alias("flockfile")));

extern "C" int getchar_unlocked(void) { return getchar(); }
extern "C" int fileno_unlocked(FILE *stream) { return fileno(stream); }
