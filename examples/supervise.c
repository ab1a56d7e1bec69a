/* supervise [-r N | --restart=N] [-q | --quiet] [--] COMMAND [ARGUMENT...]:
   a tiny init-style supervisor. It starts the command, waits for signals
   with sigwait (no handler runs), reaps every child that ends, reports each
   with a UTC timestamp on standard error, and starts the command again up
   to N times. SIGTERM, SIGINT and SIGHUP are passed on to the command. Its
   own exit status is the command's last (128 + N when a signal ended it). */
#include <getopt.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int quiet;

static void report(const char *format, long a, long b)
{
    char stamp[32];
    time_t now = time(0);
    if (quiet)
        return;
    strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", gmtime(&now));
    fprintf(stderr, "supervise: [%s] ", stamp);
    fprintf(stderr, format, a, b);
    fputc('\n', stderr);
}

/* The command in a child with the signals unblocked again. */
static pid_t start(char **command, const sigset_t *old)
{
    static long runs;
    pid_t pid = fork();
    if (pid == 0) {
        sigprocmask(SIG_SETMASK, old, 0);
        execvp(command[0], command);
        fprintf(stderr, "supervise: %s: cannot run it\n", command[0]);
        _exit(127);
    }
    if (pid > 0)
        report("started pid %ld (run %ld)", pid, ++runs);
    return pid;
}

int main(int argc, char **argv)
{
    static const struct option options[] = {
        { "restart", required_argument, 0, 'r' },
        { "quiet", no_argument, &quiet, 1 },
        { 0, 0, 0, 0 },
    };
    sigset_t set, old;
    long restarts = 0;
    int c, last = 0;
    pid_t child;
    while ((c = getopt_long(argc, argv, "+r:q", options, 0)) != -1) {
        if (c == 'r')
            restarts = strtol(optarg, 0, 10);
        else if (c == 'q')
            quiet = 1;
        else if (c != 0)
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: supervise [--restart=N] [--quiet] COMMAND [ARGUMENT...]\n");
        return 2;
    }
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    sigprocmask(SIG_BLOCK, &set, &old);
    child = start(argv + optind, &old);
    while (child > 0) {
        int sig, status;
        pid_t pid;
        if (sigwait(&set, &sig) != 0)
            continue;
        if (sig != SIGCHLD) {
            kill(child, sig);
            continue;
        }
        /* Every child that has ended, the command's own and any other. */
        while ((pid = waitpid(-1, &status, WNOHANG)) > 0) {
            if (WIFSIGNALED(status))
                report("pid %ld killed by signal %ld", pid, WTERMSIG(status));
            else
                report("pid %ld exited with status %ld", pid, WEXITSTATUS(status));
            if (pid == child) {
                last = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
                child = restarts-- > 0 ? start(argv + optind, &old) : 0;
            }
        }
    }
    return last;
}
