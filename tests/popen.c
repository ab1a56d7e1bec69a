/* Commands through a pipe: reading their output, writing their input, the
   wait status pclose gives, which descriptors the command gets, and the
   streams popen did not make. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

/* The whole of a small file, or "" when it cannot be read. */
static const char *contents(const char *path)
{
    static char buf[256];
    int fd = open(path, O_RDONLY), n = 0;
    if (fd >= 0) {
        n = read(fd, buf, sizeof buf - 1);
        close(fd);
    }
    buf[n > 0 ? n : 0] = 0;
    return buf;
}

static void test_read_and_write(void)
{
    char line[64];
    FILE *f = popen("echo hello; echo world", "r");
    CHECK("popen r", f != 0);
    CHECK_STR("first line", fgets(line, sizeof line, f), "hello\n");
    CHECK_STR("second line", fgets(line, sizeof line, f), "world\n");
    CHECK("then end of file", fgets(line, sizeof line, f) == 0 && feof(f));
    CHECK_INT("pclose r", pclose(f), 0);

    f = popen("cat > written", "w");
    CHECK("popen w", f != 0);
    CHECK("fputs", fputs("line one\n", f) != EOF);
    CHECK_INT("fprintf", fprintf(f, "%d\n", 42), 3);
    CHECK_INT("pclose w", pclose(f), 0);
    CHECK_STR("the command read it all", contents("written"), "line one\n42\n");
}

/* pclose gives the shell's wait status as waitpid reports it. */
static void test_status(void)
{
    static const struct { const char *command; int status; } cases[] = {
        { "exit 3", 3 << 8 },
        { "true", 0 },
        { "exit 255", 255 << 8 },
        { "kill -9 $$", SIGKILL },
    };
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        FILE *f = popen(cases[i].command, "r");
        CHECK(cases[i].command, f != 0);
        CHECK_INT(cases[i].command, pclose(f), cases[i].status);
    }
}

/* Another child that ended first is not taken by pclose. */
static void test_own_child_only(void)
{
    int status = -1;
    FILE *f;
    pid_t other = fork();
    if (other == 0)
        _exit(7);
    f = popen("exit 5", "w");
    CHECK_INT("pclose waits for its command", pclose(f), 5 << 8);
    CHECK_INT("the other child is left", waitpid(other, &status, 0), other);
    CHECK_INT("with its own status", status, 7 << 8);
}

static void test_modes(void)
{
    static const char *const bad[] = { "", "x", "rw", "wr", "r+", "w+", "e", "ree", "er", "R" };
    unsigned int i;
    FILE *f;
    for (i = 0; i < COUNT(bad); i++) {
        errno = 0;
        CHECK(bad[i], popen("true", bad[i]) == 0 && errno == EINVAL);
    }
    f = popen("true", "re");
    CHECK("re closes on exec", f != 0 && fcntl(fileno(f), F_GETFD) == FD_CLOEXEC);
    CHECK_INT("pclose re", pclose(f), 0);
    f = popen("cat", "we");
    CHECK("we closes on exec", f != 0 && fcntl(fileno(f), F_GETFD) == FD_CLOEXEC);
    CHECK_INT("pclose we", pclose(f), 0);
    f = popen("true", "r");
    CHECK("r stays open on exec", f != 0 && fcntl(fileno(f), F_GETFD) == 0);
    CHECK_INT("pclose", pclose(f), 0);
}

/* A later command does not hold the earlier streams: the first command sees
   end of file when its stream is closed while the second still waits for
   its input (were the first pipe's writing end leaked, pclose would wait
   for ever and the alarm would end the test). */
static void test_not_inherited(void)
{
    FILE *first = popen("cat > first", "w");
    FILE *second = popen("read line; echo \"$line\" > second", "w");
    CHECK("two commands", first != 0 && second != 0);
    fputs("to the first\n", first);
    CHECK_INT("the first ends while the second lives", pclose(first), 0);
    CHECK_STR("what it read", contents("first"), "to the first\n");
    fputs("to the second\n", second);
    CHECK_INT("then the second", pclose(second), 0);
    CHECK_STR("what it read", contents("second"), "to the second\n");
}

/* With standard output (input) closed the pipe takes its number; the command
   still gets the right end there. */
static void no_output(void)
{
    char line[16];
    FILE *f;
    check_fd = 2;
    close(1);
    f = popen("echo out", "r");
    CHECK("popen r", f != 0);
    CHECK_STR("reads the command", fgets(line, sizeof line, f), "out\n");
    CHECK_INT("pclose", pclose(f), 0);
}

static void no_input(void)
{
    FILE *f;
    close(0);
    f = popen("cat > zero", "w");
    CHECK("popen w", f != 0);
    fputs("in\n", f);
    CHECK_INT("pclose", pclose(f), 0);
    CHECK_STR("the command read it", contents("zero"), "in\n");
}

static int signals;
static void count(int sig)
{
    (void)sig;
    signals++;
}

/* The command signals its parent after it read end of file, so the wait in
   pclose is interrupted; pclose waits again and leaves errno alone. */
static void test_interrupted(void)
{
    struct sigaction sa;
    FILE *f;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = count;
    sigaction(SIGUSR1, &sa, 0);
    f = popen("cat > /dev/null; kill -USR1 $PPID", "w");
    errno = EDOM;
    CHECK_INT("pclose despite a signal", pclose(f), 0);
    CHECK_INT("the signal came", signals, 1);
    CHECK_INT("errno untouched", errno, EDOM);
}

/* A stream popen did not make has no command to wait for: ECHILD, and the
   stream is left open. Closing a popen stream otherwise forgets its child. */
static void test_other_streams(void)
{
    FILE *f = fopen("written", "r"), *p;
    int fd, status;
    errno = 0;
    CHECK("a file", pclose(f) == -1 && errno == ECHILD);
    CHECK_INT("still open", fgetc(f), 'l');
    fclose(f);
    errno = 0;
    CHECK("stdin", pclose(stdin) == -1 && errno == ECHILD);
    errno = 0;
    CHECK("null", pclose(0) == -1 && errno == ECHILD);
    p = popen("exit 9", "r");
    fd = fileno(p);
    fclose(p);
    CHECK_INT("the number again", open("written", O_RDONLY), fd);
    errno = 0;
    CHECK("not a command's now", pclose(p) == -1 && errno == ECHILD);
    close(fd);
    CHECK("the command is still there to wait for", wait(&status) > 0 && status == 9 << 8);
}

int main(void)
{
    alarm(60);
    test_read_and_write();
    test_status();
    test_own_child_only();
    test_modes();
    test_not_inherited();
    check_in_child("standard output closed", no_output);
    check_in_child("standard input closed", no_input);
    test_interrupted();
    test_other_streams();
    return check_done("popen");
}
