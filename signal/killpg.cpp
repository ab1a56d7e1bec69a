// killpg: a signal to every process of a group.
#include <errno.h>
#include <signal.h>

// A negative group would name a single process to kill(); 0 is the
// caller's own group.
extern "C" int killpg(pid_t pgrp, int sig)
{
    if (pgrp < 0) {
        errno = EINVAL;
        return -1;
    }
    return kill(-pgrp, sig);
}
