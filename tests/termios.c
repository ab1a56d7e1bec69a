/* Terminal settings and controls on a pseudo-terminal pair. */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/ttydefaults.h>
#include <termios.h>
#include <unistd.h>
#include "check.h"

/* Descriptors of the pseudo-terminal pair, opened by main before any test runs. Each test reads
   and writes through them, and settings one test leaves on the slave carry over into the next. */
static int master, slave;

/* Waits up to ten seconds for the slave to have input: the kernel hands
   bytes from the master on a little later. */
static int slave_has_input(int timeout)
{
    struct pollfd p = { 0, POLLIN, 0 };
    p.fd = slave;
    /* poll returns the number of ready descriptors, so only 1 counts as input. A timeout gives 0
       and an error gives -1, and both give false. */
    return poll(&p, 1, timeout) == 1;
}

/* Leaves the slave raw with ICANON added. test_controls relies on that: echo stays off, so its
   read from the master sees only what it wrote, and a whole line is ready as input. */
static void test_settings(void)
{
    struct termios t, got;
    char buf[16];
    CHECK_INT("tcgetattr", tcgetattr(slave, &t), 0);
    CHECK("a new terminal is canonical and echoes", (t.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO));
    /* cfmakeraw changes only the local copy t. The checks below read the settings back into got,
       so they test what the terminal actually stored. */
    cfmakeraw(&t);
    CHECK_INT("tcsetattr raw", tcsetattr(slave, TCSANOW, &t), 0);
    CHECK_INT("read back", tcgetattr(slave, &got), 0);
    CHECK("no echo, no lines, no signals", (got.c_lflag & (ECHO | ECHONL | ICANON | ISIG | IEXTEN)) == 0);
    CHECK("no input or output processing", (got.c_iflag & (ICRNL | IXON | ISTRIP)) == 0 && !(got.c_oflag & OPOST));
    CHECK("eight bits, no parity", (got.c_cflag & (CSIZE | PARENB)) == CS8);
    CHECK("a read returns at the first byte", got.c_cc[VMIN] == 1 && got.c_cc[VTIME] == 0);
    /* With VMIN 1 and VTIME 0, the read returns the two bytes already queued, even though no
       newline follows them. */
    write(master, "ab", 2);
    CHECK("raw input comes without a newline", slave_has_input(10000) && read(slave, buf, sizeof buf) == 2);

    /* t still holds the raw settings, so only line mode is switched back on; echo and signals stay
       off. */
    t.c_lflag |= ICANON;
    CHECK_INT("TCSADRAIN", tcsetattr(slave, TCSADRAIN, &t), 0);
    write(master, "xy", 2);
    /* A 200 ms wait is expected to time out, since the line has not ended yet. */
    CHECK("canonical input waits for the line", !slave_has_input(200));
    write(master, "\n", 1);
    /* The read returns the whole completed line, the newline included: three bytes. */
    CHECK("until its end", slave_has_input(10000) && read(slave, buf, sizeof buf) == 3 && !memcmp(buf, "xy\n", 3));

    CHECK_INT("TCSAFLUSH", tcsetattr(slave, TCSAFLUSH, &t), 0);
    errno = 0;
    /* 3 is none of the three named actions, so the call must fail with EINVAL. */
    CHECK("an unknown action", tcsetattr(slave, 3, &t) == -1 && errno == EINVAL);
}

static void test_controls(void)
{
    char buf[8];
    /* The slave is in canonical mode here, so the newline completes a line that poll can report. */
    write(master, "zz\n", 3);
    CHECK("input waiting", slave_has_input(10000));
    CHECK_INT("tcflush of the input", tcflush(slave, TCIFLUSH), 0);
    /* A timeout of 0 makes poll only look, not wait. */
    CHECK("is gone", !slave_has_input(0));
    CHECK_INT("tcflush of both", tcflush(slave, TCIOFLUSH), 0);
    errno = 0;
    CHECK("an unknown queue", tcflush(slave, 7) == -1 && errno == EINVAL);
    CHECK_INT("tcdrain", tcdrain(slave), 0);
    CHECK_INT("tcsendbreak", tcsendbreak(slave, 0), 0);
    /* Output is suspended and then restarted in that order, so that the write below finds it
       flowing again. */
    CHECK_INT("tcflow suspends output", tcflow(slave, TCOOFF), 0);
    CHECK_INT("and restarts it", tcflow(slave, TCOON), 0);
    errno = 0;
    CHECK("an unknown flow action", tcflow(slave, 9) == -1 && errno == EINVAL);
    CHECK_INT("output after a restart", write(slave, "ok", 2), 2);
    /* Echo is off, so "zz\n" was never echoed to the master, and exactly the two bytes "ok"
       arrive. */
    CHECK_INT("reaches the master", read(master, buf, sizeof buf), 2);
}

static void test_speeds(void)
{
    struct termios t;
    /* Zeroed, so the input speed starts as 0. The check after cfsetospeed expects a zero input
       speed to report the output speed. */
    memset(&t, 0, sizeof t);
    /* These flags are set only so the last checks can show that the speed setters leave other
       c_cflag bits alone. */
    t.c_cflag = CS8 | CREAD;
    CHECK_INT("cfsetospeed", cfsetospeed(&t, B9600), 0);
    CHECK_INT("cfgetospeed", cfgetospeed(&t), B9600);
    CHECK_INT("an input speed of 0 follows the output", cfgetispeed(&t), B9600);
    CHECK_INT("cfsetispeed", cfsetispeed(&t, B115200), 0);
    CHECK("each its own", cfgetispeed(&t) == B115200 && cfgetospeed(&t) == B9600);
    CHECK_INT("cfsetspeed", cfsetspeed(&t, B57600), 0);
    CHECK("sets both", cfgetispeed(&t) == B57600 && cfgetospeed(&t) == B57600);
    CHECK("the other flags stay", (t.c_cflag & (CSIZE | CREAD)) == (CS8 | CREAD));
    CHECK_INT("B0", cfsetospeed(&t, B0), 0);
    CHECK_INT("hangs up", cfgetospeed(&t), B0);
    errno = 0;
    /* A plain baud count such as 9600 is not one of the B speed codes, so it is refused. */
    CHECK("a number that is no speed constant", cfsetospeed(&t, 9600) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("nor for the input", cfsetispeed(&t, CBAUDEX) == -1 && errno == EINVAL);
    /* Both failed calls leave the record as they found it, so the B0 set earlier is still there. */
    CHECK_INT("and leaves the record", cfgetospeed(&t), B0);
}

static void test_names(void)
{
    /* The name from ptsname is copied into wanted, so that later library calls cannot change the
       expected value. */
    char *want = ptsname(master), buf[64], wanted[64];
    int null = open("/dev/null", O_RDWR);
    strcpy(wanted, want);
    CHECK_STR("ttyname", ttyname(slave), wanted);
    /* errno is set to EDOM so the check at the end can show that ttyname_r reports errors only
       through its result. */
    errno = EDOM;
    CHECK_INT("ttyname_r", ttyname_r(slave, buf, sizeof buf), 0);
    CHECK_STR("names the slave", buf, wanted);
    /* A name of n characters needs n + 1 bytes, for example 11 for a 10-character path; one byte
       fewer must give ERANGE. */
    CHECK_INT("exactly the room it needs", ttyname_r(slave, buf, strlen(wanted) + 1), 0);
    CHECK_INT("one byte less", ttyname_r(slave, buf, strlen(wanted)), ERANGE);
    CHECK_INT("no room", ttyname_r(slave, buf, 0), ERANGE);
    /* /dev/null is a device but not a terminal, so the call gives ENOTTY rather than EBADF. */
    CHECK_INT("not a terminal", ttyname_r(null, buf, sizeof buf), ENOTTY);
    CHECK_INT("not a descriptor", ttyname_r(-1, buf, sizeof buf), EBADF);
    CHECK_INT("errno untouched", errno, EDOM);
    /* Unlike ttyname_r, ttyname returns a null pointer and reports the error through errno. */
    CHECK("ttyname of a file", ttyname(null) == 0 && errno == ENOTTY);
    errno = 0;
    CHECK("tcgetattr of a file", tcgetattr(null, (struct termios *)buf) == -1 && errno == ENOTTY);
    errno = 0;
    CHECK("tcgetattr of no descriptor", tcgetattr(-1, (struct termios *)buf) == -1 && errno == EBADF);
    close(null);
}

/* A control character of _POSIX_VDISABLE is no key: the byte of that
   value, and the interrupt byte, are then input like any other, where the
   interrupt key would drop the line typed so far. The line discipline of a new terminal is the usual one. */
static void test_disabled_keys(void)
{
    struct termios t, saved;
    char buf[8];
    int discipline = -1;
    /* N_TTY is the standard line discipline. */
    CHECK("a new terminal's line discipline", ioctl(slave, TIOCGETD, &discipline) == 0 && discipline == N_TTY);
    /* The settings are saved here and restored at the end, so the raw-plus-ICANON state seen by
       later code survives. */
    tcgetattr(slave, &saved);
    t = saved;
    /* ISIG is on, so control-C would act as the interrupt key if VINTR still held it. */
    t.c_lflag |= ICANON | ISIG;
    t.c_cc[VINTR] = _POSIX_VDISABLE;
    CHECK_INT("the interrupt key disabled", tcsetattr(slave, TCSAFLUSH, &t), 0);
    CHECK("read back", tcgetattr(slave, &t) == 0 && t.c_cc[VINTR] == _POSIX_VDISABLE);
    /* The three bytes are a zero byte, control-C and a newline. With VINTR disabled, all three
       come back as one line. */
    write(master, "\0\003\n", 3);
    CHECK("it and control-C are bytes of the line",
          slave_has_input(10000) && read(slave, buf, sizeof buf) == 3 && buf[0] == _POSIX_VDISABLE && buf[1] == 3);
    t.c_cc[VINTR] = CINTR;
    tcsetattr(slave, TCSAFLUSH, &t);
    /* Control-C is the interrupt key again, so it throws away the "a" typed so far. The line read
       is "b\n", two bytes. */
    write(master, "a\003b\n", 4);
    CHECK("as the interrupt key it ends the line", slave_has_input(10000) && read(slave, buf, sizeof buf) == 2 && buf[0] == 'b');
    /* TCSAFLUSH restores the saved settings and also drops any input still queued. */
    tcsetattr(slave, TCSAFLUSH, &saved);
}

/* The usual keys of a new line, each the byte its control key types. */
static void test_default_keys(void)
{
    /* got holds the macros from <sys/ttydefaults.h>; want holds the byte each should be. CTRL('c')
       masks the letter to its low five bits: 99 & 31 gives 3. CERASE is DEL (127), not a control
       letter, and CEOL is disabled. */
    static const struct { int got, want; } keys[] = {
        { CTRL('c'), 3 }, { CINTR, 3 }, { CEOF, 4 }, { CKILL, 21 }, { CSUSP, 26 }, { CQUIT, 28 },
        { CERASE, 127 }, { CSTART, 17 }, { CSTOP, 19 }, { CLNEXT, 22 }, { CWERASE, 23 }, { CREPRINT, 18 },
        { CDISCARD, 15 }, { CEOL, _POSIX_VDISABLE }, { CMIN, 1 }, { CTIME, 0 }, { TTYDEF_SPEED, B9600 },
    };
    unsigned int i;
    for (i = 0; i < COUNT(keys); i++)
        CHECK_INT("a default key", keys[i].got, keys[i].want);
    CHECK("echoing, canonical lines with signals", (TTYDEF_LFLAG & (ECHO | ICANON | ISIG)) == (ECHO | ICANON | ISIG));
    CHECK("output processed", (TTYDEF_OFLAG & (OPOST | ONLCR)) == (OPOST | ONLCR));
}

/* In a session of its own the slave becomes the controlling terminal. */
static void test_process_group(void)
{
    /* Both descriptors were opened with O_NOCTTY, so the slave is not yet a controlling terminal. */
    errno = 0;
    CHECK("not our controlling terminal", tcgetpgrp(slave) == -1 && errno == ENOTTY);
    /* setsid succeeds only when the caller is not a process group leader. It returns the new
       session id, which equals the caller's pid. */
    CHECK("a new session", setsid() == getpid());
    /* An argument of 0 claims the terminal only if no other session already controls it. */
    CHECK_INT("the slave controls it", ioctl(slave, TIOCSCTTY, 0), 0);
    CHECK_INT("tcgetpgrp", tcgetpgrp(slave), getpgrp());
    CHECK_INT("tcsetpgrp", tcsetpgrp(slave, getpgrp()), 0);
    /* 0x3fffffff is taken as a group id that no process has. Only failure is checked, not errno. */
    CHECK("a group that does not exist", tcsetpgrp(slave, 0x3fffffff) == -1);
}

int main(void)
{
    /* The default action of SIGALRM ends the process, so a poll or read that hangs cannot stall
       the run beyond 60 seconds. */
    alarm(60);
    /* O_NOCTTY keeps the opens from making either end the controlling terminal, which
       test_process_group depends on. */
    master = posix_openpt(O_RDWR | O_NOCTTY);
    /* The slave cannot be opened until unlockpt has unlocked the pair. */
    unlockpt(master);
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    CHECK("a pseudo-terminal pair", master >= 0 && slave >= 0);
    test_settings();
    test_controls();
    test_speeds();
    test_names();
    test_disabled_keys();
    test_default_keys();
    /* Runs through check_in_child, because setsid and TIOCSCTTY change the caller's session and
       controlling terminal. */
    check_in_child("the process group", test_process_group);
    return check_done("termios");
}
