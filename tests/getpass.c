/* getpass on a pseudo-terminal that is the reader's controlling terminal:
   the prompt is shown but the password is not, the settings come back, a
   long line is cut to what the buffer holds and its rest is dropped; and
   with no terminal, standard input and standard error. */
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include "check.h"

static int master, results[2];
static const char *const prompts[] = { "Password: ", "Long: ", "Again: " };

/* The reader: the slave as controlling terminal, then one getpass for each
   prompt, each result sent whole (with its null) down the results pipe,
   then whether the settings are as they were. */
static void reader(const char *slave_name)
{
    struct termios before, after;
    unsigned int i;
    int slave;
    char same;
    setsid();
    slave = open(slave_name, O_RDWR);
    ioctl(slave, TIOCSCTTY, 0);
    close(master);
    tcgetattr(slave, &before);
    for (i = 0; i < COUNT(prompts); i++) {
        char *p = getpass(prompts[i]);
        write(results[1], p ? p : "(null)", p ? strlen(p) + 1 : 7);
    }
    tcgetattr(slave, &after);
    same = before.c_lflag == after.c_lflag && before.c_iflag == after.c_iflag;
    write(results[1], &same, 1);
    _exit(0);
}

/* What the master has read so far, and more until it ends with want. */
static char shown[1024];
static int shown_len;
static void wait_for_text(const char *want)
{
    unsigned int n = strlen(want);
    int r;
    while (shown_len < (int)n || memcmp(shown + shown_len - n, want, n) != 0) {
        r = read(master, shown + shown_len, sizeof shown - 1 - shown_len);
        if (r <= 0)
            break;
        shown_len += r;
    }
    shown[shown_len] = 0;
}

/* The next null-terminated result from the reader. */
static const char *next_result(void)
{
    static char buf[256];
    unsigned int n = 0;
    while (n < sizeof buf - 1 && read(results[0], buf + n, 1) == 1 && buf[n] != 0)
        n++;
    buf[n] = 0;
    return buf;
}

static void test_terminal(void)
{
    char long_line[301], want_kept[128];
    struct termios t;
    pid_t pid;
    int status = -1, lines;
    char same = 0;
    master = posix_openpt(O_RDWR | O_NOCTTY);
    unlockpt(master);
    pipe(results);
    pid = fork();
    if (pid == 0)
        reader(ptsname(master));
    close(results[1]);

    memset(long_line, 'k', 299);
    long_line[299] = '\n';
    memset(want_kept, 'k', 127);
    want_kept[127] = 0;
    for (lines = 0; lines < (int)COUNT(prompts); lines++) {
        wait_for_text(prompts[lines]);
        CHECK(prompts[lines], shown_len > 0);
        CHECK("echo and the signal keys are off while it reads",
              tcgetattr(master, &t) == 0 && !(t.c_lflag & (ECHO | ISIG)));
        if (lines == 1)
            write(master, long_line, 300);
        else
            write(master, lines == 0 ? "secret\n" : "second\n", 7);
        CHECK_STR(prompts[lines], next_result(), lines == 0 ? "secret" : lines == 1 ? want_kept : "second");
    }
    read(results[0], &same, 1);
    CHECK("the settings are restored", same == 1);
    waitpid(pid, &status, 0);
    CHECK_INT("the reader ended", status, 0);
    wait_for_text("Again: \r\n");
    CHECK_STR("the terminal shows prompts and newlines only", shown,
              "Password: \r\nLong: \r\nAgain: \r\n");
    close(master);
    close(results[0]);
}

/* No controlling terminal: the line comes from standard input, one byte at
   a time (the next line stays there), and the prompt goes to standard
   error with no newline after it, as nothing was left unechoed. */
static void no_terminal(void)
{
    char rest[16] = {0};
    int err[2];
    setsid();
    dup2(check_feed("abc\nrest", 8), 0);
    pipe(err);
    dup2(err[1], 2);
    close(err[1]);
    errno = EDOM;
    CHECK_STR("from standard input", getpass("Q: "), "abc");
    CHECK_INT("errno untouched", errno, EDOM);
    CHECK("the rest stays", read(0, rest, sizeof rest) == 4 && strcmp(rest, "rest") == 0);
    memset(rest, 0, sizeof rest);
    CHECK("the prompt on standard error", read(err[0], rest, sizeof rest) == 3 && strcmp(rest, "Q: ") == 0);
    CHECK_STR("end of file: what there was", getpass(""), "");
    close(0);
    errno = 0;
    CHECK("no input at all", getpass("Q: ") == 0 && errno == EBADF);
}

int main(void)
{
    alarm(60);
    test_terminal();
    check_in_child("without a terminal", no_terminal);
    return check_done("getpass");
}
