/* A pseudo-terminal pair: opened, unlocked, named, and passing bytes. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include "check.h"

int main(void)
{
    int master = getpt(), slave, index = -1, fd, n;
    char *name, want[32], got[16] = {0};
    CHECK("getpt", master >= 0);
    CHECK_INT("unlockpt", unlockpt(master), 0);
    name = ptsname(master);
    ioctl(master, TIOCGPTN, &index);
    strcpy(want, "/dev/pts/");
    want[9] = 0;
    {
        char digits[12];
        int i = 11, v = index;
        digits[i] = 0;
        do {
            digits[--i] = (char)('0' + v % 10);
            v /= 10;
        } while (v);
        strcat(want, digits + i);
    }
    CHECK_STR("ptsname names the slave", name, want);
    slave = open(name, O_RDWR | O_NOCTTY);
    CHECK("the slave opens", slave >= 0);
    CHECK("it is a terminal", isatty(slave) == 1);
    /* slave to master first: the slave echoes what the master sends it */
    CHECK_INT("slave to master", write(slave, "x", 1), 1);
    n = read(master, got, sizeof got - 1);
    CHECK("the master reads it", n == 1 && got[0] == 'x');
    CHECK_INT("master to slave", write(master, "hi\n", 3), 3);
    n = read(slave, got, sizeof got - 1);
    CHECK("the slave reads a line", n == 3 && memcmp(got, "hi\n", 3) == 0);
    CHECK_INT("grantpt", grantpt(master), 0);

    fd = open("/dev/null", O_RDONLY);
    errno = 0;
    CHECK("ptsname of a non-terminal", ptsname(fd) == 0 && errno == ENOTTY);
    CHECK_STR("leaves the last name", name, want);
    errno = 0;
    CHECK("unlockpt of a non-terminal", unlockpt(fd) == -1 && errno == ENOTTY);
    CHECK("posix_openpt", (n = posix_openpt(O_RDWR | O_NOCTTY)) >= 0 && n != master);
    return check_done("pty");
}
