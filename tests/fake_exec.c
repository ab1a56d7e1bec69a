/* system and daemon on the paths the real kernel will not take here: a fork
   that fails, a wait that is interrupted or fails, and each failing step of
   daemon, with the kernel calls each makes and the signal state system
   leaves behind. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"

#define NR(i) fake_log[i].nr
#define ARG(i, j) fake_log[i].arg[j]

static void on_interrupt(int sig) { (void)sig; }

struct signal_state {
    struct sigaction interrupt, quit;
    sigset_t mask;
};

static void read_state(struct signal_state *s)
{
    sigaction(SIGINT, 0, &s->interrupt);
    sigaction(SIGQUIT, 0, &s->quit);
    sigprocmask(SIG_BLOCK, 0, &s->mask);
}

static int same_state(const struct signal_state *a, const struct signal_state *b)
{
    return a->interrupt.sa_handler == b->interrupt.sa_handler && a->interrupt.sa_flags == b->interrupt.sa_flags &&
           a->interrupt.sa_mask == b->interrupt.sa_mask && a->quit.sa_handler == b->quit.sa_handler &&
           a->quit.sa_flags == b->quit.sa_flags && a->mask == b->mask;
}

/* SIGINT and SIGQUIT ignored and SIGCHLD blocked, each saving the old
   state, then the fork (call 3); from call `back` on both actions and then
   the mask put back, the last calls made. */
static int shielding_calls(unsigned long back)
{
    return NR(0) == 67 && ARG(0, 0) == SIGINT && ARG(0, 2) != 0 && NR(1) == 67 && ARG(1, 0) == SIGQUIT &&
           ARG(1, 2) != 0 && NR(2) == 126 && ARG(2, 0) == SIG_BLOCK && ARG(2, 2) != 0 && NR(3) == 2 &&
           NR(back) == 67 && ARG(back, 0) == SIGINT && ARG(back, 2) == 0 && NR(back + 1) == 67 &&
           ARG(back + 1, 0) == SIGQUIT && NR(back + 2) == 126 && ARG(back + 2, 0) == SIG_SETMASK &&
           ARG(back + 2, 2) == 0 && fake_count == back + 3;
}

static void system_paths(void)
{
    struct signal_state before, after;
    sigset_t usr1 = 1UL << (SIGUSR1 - 1);
    bsd_signal(SIGINT, on_interrupt);
    sigprocmask(SIG_BLOCK, &usr1, 0);
    read_state(&before);

    fake_reset();
    fake_answer(nr_fork, -EAGAIN);
    errno = 0;
    CHECK_INT("system: the fork fails", system("exit 3"), -1);
    CHECK_INT("the fork's errno", errno, EAGAIN);
    CHECK("the fork between the shielding and its undoing", shielding_calls(4));
    read_state(&after);
    CHECK("the signal state is back", same_state(&before, &after));

    /* an interrupted wait is made again: the shell is still to be reaped */
    fake_reset();
    fake_answer(nr_wait4, -EINTR);
    errno = 77;
    CHECK_INT("system: an interrupted wait", system("exit 3"), 0x300);
    CHECK_INT("leaves errno as it was", errno, 77);
    CHECK("waits again for the same child", NR(4) == 114 && NR(5) == 114 && ARG(5, 0) == ARG(4, 0) &&
                                                 ARG(4, 0) != 0 && shielding_calls(6));
    read_state(&after);
    CHECK("the signal state is back", same_state(&before, &after));

    /* a wait that fails otherwise leaves no status to report */
    fake_reset();
    fake_answer(nr_wait4, -ECHILD);
    errno = 0;
    CHECK_INT("system: the wait fails", system("exit 3"), -1);
    CHECK_INT("the wait's errno", errno, ECHILD);
    CHECK("one wait, then the undoing", NR(4) == 114 && shielding_calls(5));
    read_state(&after);
    CHECK("the signal state is back", same_state(&before, &after));
}

static int open_on(int fd)
{
    return fcntl(fd, F_GETFD) >= 0;
}

static int is_null_device(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == ((1 << 8) | 3);
}

/* Forks are scripted: 0 makes daemon carry on as the child, in this process. */
static void daemon_paths(void)
{
    int fd, saved_out, saved_err, result, result_low, calls_ok, redirected, closed, low_ok;
    fake_reset();
    fake_answer(nr_chdir, -EACCES);
    errno = 0;
    CHECK("daemon: chdir fails", daemon(0, 0) == -1 && errno == EACCES);
    CHECK("nothing after it", fake_count == 1 && NR(0) == 12);

    fake_reset();
    fake_answer(nr_open, -ENFILE);
    errno = 0;
    CHECK("daemon: the open fails", daemon(1, 0) == -1 && errno == ENFILE);
    CHECK("nothing after it", fake_count == 1 && NR(0) == 5);

    fake_reset();
    fake_answer(nr_dup2, 0);
    fake_answer(nr_dup2, -EBADF);
    errno = 0;
    CHECK("daemon: the second dup2 fails", daemon(1, 0) == -1 && errno == EBADF);
    fd = (int)ARG(1, 0);
    CHECK("open, dup2 onto 0, onto 1, and no more", fake_count == 3 && NR(0) == 5 && NR(1) == 63 &&
                                                        ARG(1, 1) == 0 && NR(2) == 63 && ARG(2, 1) == 1);
    CHECK("the descriptor on /dev/null stays open", fd > 2 && is_null_device(fd));
    close(fd);

    fake_reset();
    fake_answer(nr_fork, -EAGAIN);
    errno = 0;
    CHECK("daemon(1, 1): the fork fails", daemon(1, 1) == -1 && errno == EAGAIN);
    CHECK("only the fork", fake_count == 1 && NR(0) == 2);

    /* the successes redirect 0, 1 and 2: the facts are gathered, the test's
       own descriptors put back, and only then checked */
    saved_out = dup(1);
    saved_err = dup(2);
    fake_reset();
    fake_answer(nr_fork, 0);
    fake_answer(nr_setsid, 4321);
    result = daemon(1, 0);
    fd = (int)ARG(1, 0);
    calls_ok = fake_count == 7 && NR(0) == 5 && NR(1) == 63 && ARG(1, 1) == 0 && NR(2) == 63 && ARG(2, 1) == 1 &&
               NR(3) == 63 && ARG(3, 1) == 2 && NR(4) == 6 && ARG(4, 0) == (unsigned long)fd && NR(5) == 2 &&
               NR(6) == 66;
    redirected = is_null_device(0) && is_null_device(1) && is_null_device(2);
    closed = fd > 2 && !open_on(fd);

    /* with 0 closed the open takes it; closing it would undo the redirection */
    close(0);
    fake_reset();
    fake_answer(nr_fork, 0);
    fake_answer(nr_setsid, 4321);
    result_low = daemon(1, 0);
    low_ok = fake_count == 6 && NR(0) == 5 && ARG(1, 0) == 0 && NR(4) == 2 && NR(5) == 66 && is_null_device(0);
    dup2(saved_out, 1);
    dup2(saved_err, 2);

    CHECK_INT("daemon(1, 0): the child returns setsid's result", result, 4321);
    CHECK("open, dup2 onto 0, 1 and 2, close, fork, setsid", calls_ok);
    CHECK("0, 1 and 2 on /dev/null", redirected);
    CHECK("the opened descriptor closed", closed);
    CHECK_INT("daemon(1, 0) with 0 closed", result_low, 4321);
    CHECK("the open took 0, which stays open: no close", low_ok);
}

int main(void)
{
    check_in_child("system", system_paths);
    check_in_child("daemon", daemon_paths);
    return check_done("fake_exec");
}
