// The calling process's own process group.
#include <unistd.h>

extern "C" int setpgrp(void) { return setpgid(0, 0); }
extern "C" pid_t getpgrp(void) { return getpgid(0); }
