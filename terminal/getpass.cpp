// getpass: a line read with echo off from the controlling terminal, or from
// standard input (the prompt to standard error) when there is none.
#include <errno.h>
#include <fcntl.h>
#include <paths.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>
#include "internal/base.h"

namespace rt {
namespace {
// The longest password kept, with its terminating null.
constexpr u32 pass_max = 128;
constinit char password[pass_max];

// One byte at a time, so that nothing after the line is taken from a
// descriptor that is not a terminal; what does not fit is read and
// dropped. False when the first read fails.
bool read_password(int fd)
{
    u32 n = 0;
    int r;
    char c;
    while ((r = read(fd, &c, 1)) == 1 && c != '\n')
        if (n < pass_max - 1)
            password[n++] = c;
    password[n] = 0;
    return r >= 0 || n != 0;
}
}
}

// The terminal echoes neither the password nor the newline that ends it
// (ECHONL would), and the interrupt and quit keys are read as bytes: a
// signal there would end the program with the terminal left silent. The
// newline is written instead once the settings are back,
// so that the next output starts on a line of its own. What was typed
// before the prompt, echoed, is dropped; what follows the line is kept.
extern "C" char *getpass(const char *prompt)
{
    int errno_before = errno;
    int tty = open(_PATH_TTY, O_RDWR | O_NOCTTY | O_CLOEXEC);
    int in = 0, out = 2;
    if (tty >= 0)
        in = out = tty;
    struct termios t;
    tcflag_t off = ECHO | ECHONL | ISIG;
    bool quieted = tcgetattr(in, &t) == 0;
    if (quieted) {
        off &= t.c_lflag;
        t.c_lflag &= ~off;
        quieted = tcsetattr(in, TCSAFLUSH, &t) == 0;
    }
    write(out, prompt, strlen(prompt));
    bool read = rt::read_password(in);
    if (quieted) {
        t.c_lflag |= off;
        tcsetattr(in, TCSANOW, &t);
        write(out, "\n", 1);
    }
    if (tty >= 0)
        close(tty);
    if (!read)
        return nullptr;
    errno = errno_before;
    return rt::password;
}
