/* The kernel log writer against the scripted stand-in kernel: the open of
   the device is answered with the write end of a pipe (or refused) and the
   process id with 987, so each line is read back exactly as the kernel's
   write received it. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <syslog.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"


/* The read end of the pipe that stands for the device, and its write end. */
static int device_in = -1, device_out = -1;
/* Descriptor 2 goes into this pipe. */
static int errors_in = -1;

static int quiet_pipe(int p[2])
{
    pipe(p);
    fcntl(p[0], F_SETFL, O_NONBLOCK);
    return p[0];
}

static void script(void)
{
    fake_reset();
    fake_answer(nr_getpid, 987);
}

/* A fresh script whose open answers a new pipe's write end. */
static void script_device(void)
{
    int p[2];
    if (device_in != -1)
        close(device_in);
    device_in = quiet_pipe(p);
    device_out = p[1];
    script();
    fake_answer(nr_open, device_out);
}

static char got[2048];

/* What is waiting in the pipe read from fd; "" when nothing. */
static const char *take(int fd)
{
    int n = read(fd, got, sizeof got - 1);
    got[n > 0 ? n : 0] = 0;
    return got;
}

static int opened_device(unsigned long i)
{
    return i < fake_count && fake_log[i].nr == nr_open &&
           check_same((const char *)fake_log[i].arg[0], "/dev/kmsg") &&
           fake_log[i].arg[1] == (O_WRONLY | O_LARGEFILE);
}

static int set_cloexec(unsigned long i, int fd)
{
    return i < fake_count && fake_log[i].nr == nr_fcntl && fake_log[i].arg[0] == (unsigned long)fd &&
           fake_log[i].arg[1] == F_SETFD && fake_log[i].arg[2] == FD_CLOEXEC &&
           fcntl(fd, F_GETFD) == FD_CLOEXEC;
}

static void without_device(void)
{
    script();
    fake_answer(nr_open, -ENOENT);
    syslog(LOG_ERR, "msg");
    CHECK("no device: an open attempt", opened_device(0));
    CHECK("then the line on descriptor 2", fake_count == 2 && fake_log[1].nr == nr_write && fake_log[1].arg[0] == 2);
    CHECK_STR("with its priority", take(errors_in), "<3>msg\n");

    script();
    fake_answer(nr_open, -EACCES);
    syslog(LOG_INFO, "again");
    CHECK("every call tries again", opened_device(0) && fake_count == 2);
    CHECK_STR("nothing was recorded", take(errors_in), "<6>again\n");
}

static void lines(void)
{
    static const struct {
        const char *ident;
        int options;
        int priority;
        const char *text;
        const char *want;
    } cases[] = {
        { "myprog", LOG_PID, LOG_ERR | LOG_LOCAL3, "hello 42", "<3>myprog[987]: hello 42\n" },
        { "myprog", 0, LOG_INFO, "hello 42", "<6>myprog: hello 42\n" },
        { "myprog", 0, 0xff, "line\n", "<7>myprog: line\n" },
        { "", 0, LOG_ERR, "", "<3>\n" },
        { 0, LOG_PID, LOG_ERR, "x", "<3>[987]: x\n" },
        { "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN", 0, LOG_ERR, "m",
          "<3>abcdefghijklmnopqrstuvwxyzABCDE: m\n" },
        { "p", LOG_CONS | LOG_NDELAY, LOG_DEBUG | LOG_KERN, "%", "<7>p: %\n" },
    };
    unsigned int i;

    script_device();
    openlog("myprog", LOG_PID, LOG_USER);
    CHECK("openlog opens the device", opened_device(0) && fake_count == 2);
    CHECK("close-on-exec", set_cloexec(1, device_out));

    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        int pid = (cases[i].options & LOG_PID) != 0;
        script();
        openlog(cases[i].ident, cases[i].options, LOG_DAEMON);
        syslog(cases[i].priority, "%s", cases[i].text);
        CHECK(cases[i].want, fake_count == 1u + pid && fake_log[pid].nr == nr_write &&
              fake_log[pid].arg[0] == (unsigned long)device_out);
        CHECK_STR(cases[i].want, take(device_in), cases[i].want);
        if (pid)
            CHECK("the process id is asked for", fake_log[0].nr == nr_getpid);
    }
}

static void copies(void)
{
    script();
    openlog("myprog", LOG_PID | LOG_PERROR, 0);
    syslog(LOG_CRIT, "hello %d", 5);
    CHECK_STR("LOG_PERROR: the device's line", take(device_in), "<2>myprog[987]: hello 5\n");
    CHECK_STR("and descriptor 2's, without the priority", take(errors_in), "myprog[987]: hello 5\n");

    /* the device's write is not repeated or checked; the copy still goes */
    script();
    fake_answer(nr_write, 5);
    syslog(LOG_CRIT, "short");
    CHECK("a short write to the device is left as it is",
          fake_count == 3 && fake_log[1].arg[0] == (unsigned long)device_out && fake_log[2].arg[0] == 2);
    CHECK_STR("the copy", take(errors_in), "myprog[987]: short\n");
    script();
    fake_answer(nr_write, -EIO);
    syslog(LOG_CRIT, "failed");
    CHECK("and so is a failed one", fake_count == 3 && fake_log[2].arg[0] == 2);
    CHECK_STR("the copy", take(errors_in), "myprog[987]: failed\n");

    /* the copy goes through the stream loop: an interruption is repeated */
    script();
    fake_answer(nr_write, 30);
    fake_answer(nr_write, -EINTR);
    errno = 77;
    syslog(LOG_CRIT, "again");
    CHECK("the interrupted copy is written again", fake_count == 4 && fake_log[3].arg[0] == 2 && errno == 0);
    CHECK_STR("the copy", take(errors_in), "myprog[987]: again\n");
}

static void long_lines(void)
{
    static char text[1100], want[1100];
    int i;
    for (i = 0; i < 1099; i++)
        text[i] = (char)('a' + i % 26);

    script();
    openlog("myprog", 0, 0);
    syslog(LOG_ALERT, "%s", text);
    for (i = 0; i < 11; i++)
        want[i] = "<1>myprog: "[i];
    for (i = 0; i < 1012; i++)
        want[11 + i] = text[i];
    want[1023] = '\n';
    want[1024] = 0;
    CHECK_STR("a long text is cut to a line of 1024 bytes", take(device_in), want);

    /* a newline as the 1023rd byte ends the line: no second one */
    text[1011] = '\n';
    syslog(LOG_ALERT, "%s", text);
    want[1022] = '\n';
    want[1023] = 0;
    CHECK_STR("the cut text ends in a newline", take(device_in), want);
    text[1012] = 0;
    syslog(LOG_ALERT, "%s", text);
    CHECK_STR("so does a text that just fits", take(device_in), want);
}

static void closing(void)
{
    int old = device_out;
    script();
    openlog("myprog", LOG_PID, 0);
    closelog();
    CHECK("closelog closes the device", fake_count == 1 && fake_log[0].nr == nr_close && fake_log[0].arg[0] == (unsigned long)old);
    CHECK("for real", fcntl(old, F_GETFD) == -1 && errno == EBADF);
    script();
    closelog();
    CHECK_INT("closelog again does nothing", fake_count, 0);

    /* the automatic open resets the options and the identity */
    script_device();
    syslog(LOG_WARNING, "line\n");
    CHECK("without the process id", fake_count == 3 && fake_log[2].nr == nr_write);
    CHECK("the device is opened again", opened_device(0) && set_cloexec(1, device_out));
    CHECK_STR("identity and options reset", take(device_in), "<4>line\n");

    /* a failed openlog records nothing: the old identity and options stay */
    script();
    openlog("keep", LOG_PID, 0);
    closelog();
    fake_answer(nr_open, -ENOENT);
    openlog("other", 0, 0);
    fake_answer(nr_open, -ENOENT);
    syslog(LOG_NOTICE, "m");
    CHECK_STR("after failed opens", take(errors_in), "<5>keep[987]: m\n");
}

int main(void)
{
    int p[2];
    errors_in = quiet_pipe(p);
    dup2(p[1], 2);
    close(p[1]);
    without_device();
    lines();
    copies();
    long_lines();
    closing();
    fake_reset();
    return check_done("fake_syslog");
}
