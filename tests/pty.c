/* A pseudo-terminal pair: opened, unlocked, named, and passing bytes; a
   pair opened whole, and a child process in a session on its slave. */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>
#include "check.h"

/* Reads until n bytes are there, waiting up to ten seconds for each: the
   kernel hands bytes from one end to the other a little later. */
static int read_all(int fd, char *buf, int n)
{
    struct pollfd p = { 0, POLLIN, 0 };
    int got = 0, r;
    p.fd = fd;
    while (got < n && poll(&p, 1, 10000) == 1 && (r = read(fd, buf + got, n - got)) > 0)
        got += r;
    return got;
}

/* A pair with its slave's settings and window size given. */
static void open_whole(void)
{
    int master = -1, slave = -1;
    char name[20] = "unchanged", buf[8];
    struct termios t, got;
    struct winsize ws = { 24, 80, 0, 0 }, wgot = { 0, 0, 0, 0 };
    pid_t sid;
    memset(&t, 0, sizeof t);
    t.c_cflag = CS8 | CREAD | B9600;
    t.c_cc[VMIN] = 1;
    CHECK_INT("openpty", openpty(&master, &slave, name, &t, &ws), 0);
    CHECK("two descriptors", master >= 0 && slave >= 0 && master != slave);
    CHECK_STR("the slave's name", name, ptsname(master));
    CHECK("the slave is a terminal", isatty(slave) == 1);
    CHECK("raw settings given", tcgetattr(slave, &got) == 0 && (got.c_lflag & (ICANON | ECHO)) == 0);
    CHECK("the window size given", ioctl(slave, TIOCGWINSZ, &wgot) == 0 && wgot.ws_row == 24 && wgot.ws_col == 80);
    CHECK("not the caller's terminal", ioctl(slave, TIOCGSID, &sid) == -1);
    CHECK("master to slave", write(master, "pq", 2) == 2 && read_all(slave, buf, 2) == 2 && !memcmp(buf, "pq", 2));
    CHECK("slave to master", write(slave, "rs", 2) == 2 && read_all(master, buf, 2) == 2 && !memcmp(buf, "rs", 2));
    close(master);
    close(slave);

    /* No name, settings or size: a new terminal's own (canonical, echoing). */
    CHECK_INT("openpty with nothing given", openpty(&master, &slave, 0, 0, 0), 0);
    CHECK("the usual settings", tcgetattr(slave, &got) == 0 && (got.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO));
    close(master);
    close(slave);
}

/* What the child of forkpty finds, one byte a fact ('1' when it holds),
   written to its standard output: the slave, seen from the master. */
static void child_facts(const char *name)
{
    char facts[7], *tty;
    int fd = open("/dev/tty", O_RDWR);
    facts[0] = (char)('0' + (isatty(0) && isatty(1) && isatty(2)));
    facts[1] = (char)('0' + (getsid(0) == getpid()));
    facts[2] = (char)('0' + (tcgetpgrp(0) == getpid()));
    facts[3] = (char)('0' + (fd >= 0));
    tty = ttyname(0);
    facts[4] = (char)('0' + (tty != 0 && strcmp(tty, name) == 0));
    tty = ttyname(2);
    facts[5] = (char)('0' + (tty != 0 && strcmp(tty, name) == 0));
    facts[6] = '.';
    write(1, facts, sizeof facts);
}

static void fork_on_terminal(void)
{
    int master = -1, status = -1;
    char name[20] = "", got[8] = { 0 };
    struct winsize ws = { 30, 100, 0, 0 };
    pid_t pid = forkpty(&master, name, 0, &ws);
    if (pid == 0) {
        child_facts(name);
        _exit(0);
    }
    CHECK("forkpty", pid > 0 && master >= 0);
    CHECK_STR("names the slave", name, ptsname(master));
    read_all(master, got, 7);
    CHECK_STR("the child runs in a session on the slave", got, "111111.");
    CHECK("the child ended well", waitpid(pid, &status, 0) == pid && status == 0);
    close(master);
}

/* login_tty needs a terminal it may make its controlling one. */
static void not_a_terminal(void)
{
    int fd = open("/dev/null", O_RDWR);
    errno = 0;
    CHECK("login_tty of a non-terminal", login_tty(fd) == -1 && errno == ENOTTY);
    CHECK("leaves it open", fcntl(fd, F_GETFD) == 0);
}

/* The terminal of another session cannot be taken. */
static void taken_terminal(void)
{
    int master, slave, fd, p[2];
    pid_t pid;
    char c;
    openpty(&master, &slave, 0, 0, 0);
    pipe(p);
    pid = fork();
    if (pid == 0) {
        login_tty(slave);
        write(p[1], "x", 1);
        pause();
        _exit(0);
    }
    read(p[0], &c, 1);
    fd = open(ptsname(master), O_RDWR | O_NOCTTY);
    errno = 0;
    CHECK("login_tty of another session's terminal", login_tty(fd) == -1 && errno == EPERM);
    kill(pid, SIGKILL);
    waitpid(pid, 0, 0);
}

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
    open_whole();
    fork_on_terminal();
    check_in_child("login_tty of a non-terminal", not_a_terminal);
    check_in_child("login_tty of a taken terminal", taken_terminal);
    return check_done("pty");
}
