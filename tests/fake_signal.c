/* The real-time wait against the scripted stand-in kernel: what the
   wrappers hand it (the set's size in the kernel's words, the record and
   time pointers), and answers the real kernel cannot be made to give here:
   sigwait reports an error as its result and leaves errno alone, and waits
   again after an interruption. */
#include <errno.h>
#include <signal.h>
#include "check.h"
#include "fake/fake.h"

#define ARG(i, j) fake_log[i].arg[j]

int main(void)
{
    sigset_t set = 1UL << (SIGUSR1 - 1);
    struct timespec limit = { 1, 2 };
    siginfo_t info;
    int sig = 0;

    fake_reset();
    fake_answer(nr_sigtimedwait, -EAGAIN);
    errno = 0;
    CHECK_INT("sigtimedwait: the kernel's failure", sigtimedwait(&set, &info, &limit), -1);
    CHECK_INT("through errno", errno, EAGAIN);
    CHECK("one call: the record, the time and a set of 8 bytes",
          fake_count == 1 && ARG(0, 1) == (unsigned long)&info && ARG(0, 2) == (unsigned long)&limit && ARG(0, 3) == 8);
    fake_reset();
    fake_answer(nr_sigtimedwait, SIGUSR1);
    CHECK_INT("sigwaitinfo: the number", sigwaitinfo(&set, &info), SIGUSR1);
    CHECK("no time limit", fake_count == 1 && ARG(0, 1) == (unsigned long)&info && ARG(0, 2) == 0 && ARG(0, 3) == 8);

    fake_reset();
    fake_answer(nr_sigtimedwait, -EINVAL);
    errno = 99;
    CHECK_INT("sigwait: the error is the result", sigwait(&set, &sig), EINVAL);
    CHECK_INT("errno untouched", errno, 99);
    CHECK_INT("no signal stored", sig, 0);
    CHECK("one call, without record or time", fake_count == 1 && ARG(0, 1) == 0 && ARG(0, 2) == 0 && ARG(0, 3) == 8);

    fake_reset();
    fake_answer(nr_sigtimedwait, -EINTR);
    fake_answer(nr_sigtimedwait, -EINTR);
    fake_answer(nr_sigtimedwait, SIGUSR1);
    CHECK_INT("interrupted twice", sigwait(&set, &sig), 0);
    CHECK_INT("then the signal", sig, SIGUSR1);
    CHECK_INT("three calls", fake_count, 3);
    CHECK_INT("errno untouched", errno, 99);
    return check_done("fake_signal");
}
