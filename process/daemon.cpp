// daemon: detach from the terminal and the session; the parent ends at once.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include "process/internal.h"

extern "C" int daemon(int nochdir, int noclose)
{
    if (nochdir == 0 && chdir("/") != 0)
        return -1;
    if (noclose == 0) {
        int fd = open("/dev/null", O_RDWR);
        if (fd < 0)
            return -1;
        if (dup2(fd, 0) < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0)
            return -1;
        // When 0, 1 or 2 was closed, the open took its number: closing it
        // would undo the redirection just made.
        if (fd > 2)
            close(fd);
    }
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid > 0)
        _exit(0);
    return setsid();
}
