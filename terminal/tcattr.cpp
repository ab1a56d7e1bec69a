// The terminal controls: each a request of the kernel's ioctl call.
#include <errno.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

static_assert(sizeof(struct termios) == 36, "the kernel's termios record of 32-bit x86");
static_assert(TCSETS + TCSADRAIN == TCSETSW && TCSETS + TCSAFLUSH == TCSETSF);

extern "C" int tcgetattr(int fd, struct termios *t) { return ioctl(fd, TCGETS, t); }

extern "C" int tcsetattr(int fd, int when, const struct termios *t)
{
    if (when < TCSANOW || when > TCSAFLUSH) {
        errno = EINVAL;
        return -1;
    }
    return ioctl(fd, TCSETS + when, const_cast<struct termios *>(t));
}

// The kernel checks the queue and the action itself (EINVAL).
extern "C" int tcflush(int fd, int queue) { return ioctl(fd, TCFLSH, queue); }
extern "C" int tcflow(int fd, int action) { return ioctl(fd, TCXONC, action); }
// A break request with a nonzero argument only waits for the output to go.
extern "C" int tcdrain(int fd) { return ioctl(fd, TCSBRK, 1); }
// Every duration sends the kernel's one break length, a quarter to half a second.
extern "C" int tcsendbreak(int fd, int) { return ioctl(fd, TCSBRK, 0); }

extern "C" pid_t tcgetpgrp(int fd)
{
    pid_t group;
    return ioctl(fd, TIOCGPGRP, &group) == 0 ? group : -1;
}

extern "C" int tcsetpgrp(int fd, pid_t group) { return ioctl(fd, TIOCSPGRP, &group); }
