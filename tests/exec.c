/* Running programs: the exec front ends' arrays and environments, system's
   statuses and signal shielding, daemon. Programs run here are the host's
   own (/bin/sh, /bin/echo, /usr/bin/env). */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tern.h>
#include <unistd.h>
#include "check.h"

/* This is the only variable handed to the programs. env printing just "A=1" shows none of the
   caller's environment got through. */
static char *only_a[] = { "A=1", 0 };
static void run_execl(void) { execl("/bin/echo", "echo", "a", "b c", (char *)0); }
static void run_execle(void) { execle("/usr/bin/env", "env", (char *)0, only_a); }
/* A null first argument ends the list at once; the environment follows it. */
static void run_execle_null(void) { execle("/usr/bin/env", (char *)0, only_a); }
static void run_execlp(void) { execlp("echo", "echo", "found", (char *)0); }
static void run_execlpe(void) { execlpe("env", "env", (char *)0, only_a); }
static void run_execv(void) { char *argv[] = { "echo", "v", 0 }; execv("/bin/echo", argv); }
static void run_execvp(void) { char *argv[] = { "echo", "vp", 0 }; execvp("echo", argv); }
/* PATH lists a missing directory first, so execvpe has to go past it to /usr/bin. */
static void run_execvpe(void)
{
    char *argv[] = { "env", 0 };
    setenv("PATH", "/nonexistent:/usr/bin:/bin", 1);
    execvpe("env", argv, only_a);
}

static void exec_family(void)
{
    /* Each run is captured from descriptor 1 and must exit with 0. Its output shows which
       arguments and environment arrived. */
    static const struct { const char *name; void (*run)(void); const char *output; } runs[] = {
        { "execl's arguments", run_execl, "a b c\n" },
        { "execle's environment is the whole environment", run_execle, "A=1\n" },
        { "execle with a null first argument takes the environment after it", run_execle_null, "A=1\n" },
        { "execlp searched PATH", run_execlp, "found\n" },
        { "execlpe's environment", run_execlpe, "A=1\n" },
        { "execv", run_execv, "v\n" },
        { "execvp", run_execvp, "vp\n" },
        { "execvpe past a missing directory", run_execvpe, "A=1\n" },
    };
    unsigned int i;
    for (i = 0; i < sizeof runs / sizeof runs[0]; i++) {
        CHECK_INT(runs[i].name, check_capture(1, runs[i].run), 0);
        CHECK_STR(runs[i].name, check_output, runs[i].output);
    }
    errno = 0;
    /* A failed exec returns here, so this call needs no capture. */
    CHECK("a missing program fails", execl("/no/such/program", "x", (char *)0) == -1 && errno == ENOENT);
}

static void search_errors(void)
{
    char *argv[] = { "x", 0 };
    char path[5000];
    int fd;
    mkdir("d1", 0755);
    mkdir("d2", 0755);
    /* d1/prog is executable but holds text, and d2/prog is empty and not executable. They give
       ENOEXEC and EACCES. */
    fd = open("d1/prog", O_WRONLY | O_CREAT | O_TRUNC, 0755);
    write(fd, "not a program\n", 14);
    close(fd);
    fd = open("d2/prog", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    close(fd);

    /* d2 gives EACCES and the search goes on; d1 gives ENOEXEC and the search stops before /bin. */
    setenv("PATH", "d2:d1:/bin", 1);
    errno = 0;
    CHECK("ENOEXEC stops the search", execvp("prog", argv) == -1 && errno == ENOEXEC);
    setenv("PATH", "d2:/nonexistent", 1);
    errno = 0;
    CHECK("EACCES moves on; the last errno is reported", execvp("prog", argv) == -1 && errno == ENOENT);
    setenv("PATH", "/nonexistent:d2", 1);
    errno = 0;
    CHECK("the last attempt's errno", execvp("prog", argv) == -1 && errno == EACCES);
    /* PATH is a single 4094-byte entry, '/' followed by 'a's. Joined with "/prog" and a null, it
       needs 4100 bytes. */
    memset(path, 'a', 4094);
    path[0] = '/';
    path[4094] = 0;
    setenv("PATH", path, 1);
    errno = 0;
    CHECK("every candidate too long: ENOENT", execvp("prog", argv) == -1 && errno == ENOENT);
    unlink("d1/prog");
    unlink("d2/prog");
    rmdir("d1");
    rmdir("d2");
}

static volatile int interrupts, children;
static void on_interrupt(int sig) { (void)sig; interrupts++; }
static void on_child(int sig) { (void)sig; children++; }

static void system_calls(void)
{
    struct sigaction before_int, before_quit, after_int, after_quit;
    /* sigset_t is an integer here, so signal n is bit n - 1. */
    sigset_t usr1 = 1UL << (SIGUSR1 - 1), mask = 0;
    /* The exit code sits in bits 8 to 15 of the status, so exit 3 gives 0x300. A shell killed by
       signal 9 gives just 9. */
    CHECK_INT("exit 3 gives 0x300", system("exit 3"), 0x300);
    CHECK_INT("a shell killed by SIGKILL gives 9", system("kill -9 $$"), 9);
    CHECK_INT("a command's output status", system("test -d /"), 0);

    bsd_signal(SIGINT, on_interrupt);
    bsd_signal(SIGCHLD, on_child);
    /* Blocking SIGUSR1 gives a known, nonempty mask to compare after system returns. */
    sigprocmask(SIG_BLOCK, &usr1, 0);
    sigaction(SIGINT, 0, &before_int);
    sigaction(SIGQUIT, 0, &before_quit);
    interrupts = children = 0;
    /* The shell sends SIGINT to its parent, the caller, and on_interrupt must not run. The SIGCHLD
       from the shell's end arrives once, after system restores the mask. */
    CHECK_INT("SIGINT to the caller is ignored while the shell runs", system("kill -INT $PPID; exit 0"), 0);
    CHECK_INT("the caller's handler did not run", interrupts, 0);
    CHECK_INT("SIGCHLD waited until the mask came back", children, 1);
    sigaction(SIGINT, 0, &after_int);
    sigaction(SIGQUIT, 0, &after_quit);
    /* With a null set, SIG_BLOCK changes nothing and only reads the current mask. */
    sigprocmask(SIG_BLOCK, 0, &mask);
    CHECK("SIGINT's action restored", after_int.sa_handler == on_interrupt && after_int.sa_flags == before_int.sa_flags);
    CHECK("SIGQUIT's action restored", after_quit.sa_handler == before_quit.sa_handler);
    CHECK_INT("the mask restored", mask, usr1);
    CHECK("no command: the shell complains", system(0) != 0);
}

static int report = -1;
/* Writes v in decimal with a newline, filling digits from the right. For 42, '4' goes at 13 and
   '2' at 14, and "42\n" is written. */
static void put_number(long v)
{
    char digits[16];
    int i = 15;
    digits[i] = '\n';
    do {
        digits[--i] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    write(report, digits + i, 16 - i);
}

/* The forked child calls daemon and reports five numbers, one per line, over the pipe. The parent
   waits, reads everything and parses it into fields. */
static long daemon_child(int nochdir, int noclose, long *fields, int count)
{
    int p[2], status = -1, got = 0, n, i;
    char text[128], *s;
    pipe(p);
    if (fork() == 0) {
        long sid;
        char cwd[64] = "";
        struct stat st;
        report = p[1];
        close(p[0]);
        sid = daemon(nochdir, noclose);
        getcwd(cwd, sizeof cwd);
        put_number(sid);
        put_number(getpid());
        put_number(getsid(0));
        put_number(strcmp(cwd, "/") == 0);
        /* (1 << 8) | 3 is major 1, minor 3, the device number of /dev/null on Linux. */
        put_number(fstat(1, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == ((1 << 8) | 3));
        _exit(0);
    }
    /* Closing the write end here lets read see end of file once every process holding it, the
       daemon's included, has ended. */
    close(p[1]);
    wait4(-1, &status, 0, 0);
    /* Reads at most 127 bytes, leaving room for the null. */
    while ((n = read(p[0], text + got, sizeof text - 1 - got)) > 0)
        got += n;
    text[got] = 0;
    close(p[0]);
    /* Each field is the run of decimal digits before the next separator. */
    for (s = text, i = 0; i < count; i++) {
        fields[i] = 0;
        while (*s >= '0' && *s <= '9')
            fields[i] = fields[i] * 10 + (*s++ - '0');
        if (*s)
            s++;
    }
    return status;
}

static void daemons(void)
{
    long f[5];
    CHECK_INT("daemon(1, 1): the parent ends with 0", daemon_child(1, 1, f, 5), 0);
    CHECK("the child returns setsid's result, its own id", f[0] == f[1] && f[2] == f[1] && f[1] != 0);
    /* f[3] is 0 only when the working directory is not the root. */
    CHECK("nochdir keeps the directory", f[3] == 0);
    CHECK("noclose keeps the descriptors", f[4] == 0);
    CHECK_INT("daemon(0, 0)", daemon_child(0, 0, f, 5), 0);
    CHECK("to the root directory", f[3] == 1);
    CHECK("descriptors on /dev/null", f[4] == 1);
}

int main(void)
{
    check_in_child("exec family", exec_family);
    check_in_child("search errors", search_errors);
    check_in_child("system", system_calls);
    daemons();
    return check_done("exec");
}
