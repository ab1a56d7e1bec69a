// isatty: a question, not a failure, so errno stays as it was.
#include <errno.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" int isatty(int fd)
{
    int saved = errno;
    // The foreground process group answers for the caller's controlling
    // terminal; any other terminal refuses it with ENOTTY but still reports
    // its settings (the kernel's termios record of this target: four flag
    // words, the line discipline and 19 control characters).
    int group;
    unsigned int settings[9];
    int r = ioctl(fd, TIOCGPGRP, &group);
    if (r != 0)
        r = ioctl(fd, TCGETS, settings);
    errno = saved;
    return r == 0;
}
