// isatty: a descriptor is a terminal when the kernel will report its
// settings. It is a question, not a failure, so errno stays as it was.
#include <errno.h>
#include <sys/ioctl.h>
#include <unistd.h>

extern "C" int isatty(int fd)
{
    // The kernel's termios record of this target: four flag words, the line
    // discipline and 19 control characters. Asking for the foreground process
    // group instead would answer ENOTTY for any terminal that is not the
    // caller's controlling one.
    unsigned int settings[9];
    int saved = errno;
    int r = ioctl(fd, TCGETS, settings);
    errno = saved;
    return r == 0;
}
