/* The kernel-call wrappers against the scripted stand-in kernel: answers the
   real kernel cannot be made to give here (a refused break, a break that
   cannot grow, a failed uname, the raw priority words, short and
   interrupted random reads, an unreadable processor clock), the words a
   wait with a signal mask hands over, and the one call that must never run
   for real, reboot. */
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/reboot.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"

/* Word j of the call logged at position i. */
#define ARG(i, j) fake_log[i].arg[j]

static void rebooting(void)
{
    static const unsigned long commands[] = {
        RB_AUTOBOOT, RB_HALT_SYSTEM, RB_ENABLE_CAD, RB_DISABLE_CAD, RB_POWER_OFF, RB_SW_SUSPEND, RB_KEXEC,
    };
    unsigned int i;
    for (i = 0; i < sizeof commands / sizeof commands[0]; i++) {
        int r;
        fake_reset();
        /* Each command goes through unchanged as the third word, after the same two fixed words,
           with 0 as the fourth; an answer of 0 is success. */
        fake_answer(nr_raw_reboot, 0);
        r = reboot((int)commands[i]);
        CHECK("reboot: both magic numbers, the command and no argument",
              r == 0 && fake_count == 1 && fake_log[0].nr == nr_raw_reboot && ARG(0, 0) == 0xfee1dead &&
              ARG(0, 1) == 0x28121969 && ARG(0, 2) == commands[i] && ARG(0, 3) == 0);
    }
    fake_reset();
    fake_answer(nr_raw_reboot, -EPERM);
    errno = 0;
    CHECK_INT("reboot refused", reboot(RB_POWER_OFF), -1);
    CHECK_INT("EPERM", errno, EPERM);
}

/* The break is scripted throughout: this process never moves its own. */
static void the_break(void)
{
    void *fail = (void *)-1;
    /* a refusal before anything is known leaves the break unknown */
    fake_reset();
    /* The answer 0x08050000 is not the end asked for, so brk fails with -1 and leaves errno alone.
       With the break still unknown, sbrk(0) asks with 0, gets 0x08050005, rounds it up to a
       multiple of 32, 0x08050020, and sets that before returning it. */
    fake_answer(nr_raw_brk, 0x08050000);
    errno = 77;
    CHECK_INT("brk refused", brk((void *)0x0a000000), -1);
    CHECK_INT("brk refused: errno untouched", errno, 77);
    fake_answer(nr_raw_brk, 0x08050005);
    fake_answer(nr_raw_brk, 0x08050020);
    CHECK("sbrk(0) after the refusal", sbrk(0) == (void *)0x08050020);
    CHECK("it asked for the break first", fake_count == 3 && ARG(1, 0) == 0 && ARG(2, 0) == 0x08050020);

    /* a refusal once the break is known leaves it as it was */
    fake_reset();
    /* Once a break is known, a refused brk keeps 0x09000000, and sbrk(0) hands that break to the
       kernel instead of asking with 0. */
    fake_answer(nr_raw_brk, 0x09000000);
    CHECK_INT("brk", brk((void *)0x09000000), 0);
    fake_answer(nr_raw_brk, 0x09000000);
    CHECK_INT("brk refused again", brk((void *)0x0a000000), -1);
    fake_answer(nr_raw_brk, 0x09000000);
    CHECK("sbrk(0) goes on from the last accepted break", sbrk(0) == (void *)0x09000000);
    CHECK("no question asked", fake_count == 3 && ARG(2, 0) == 0x09000000);

    /* the kernel's answer below the end: ENOMEM, the break as it was */
    fake_reset();
    /* 0x09000000 + 100 is 0x09000064; an answer below that end fails with ENOMEM, and the next
       sbrk(0) shows the break unchanged. */
    fake_answer(nr_raw_brk, 0x09000000);
    errno = 0;
    CHECK("sbrk(100) the kernel cannot give", sbrk(100) == fail);
    CHECK_INT("ENOMEM", errno, ENOMEM);
    CHECK_INT("the end asked for", ARG(0, 0), 0x09000064);
    fake_answer(nr_raw_brk, 0x09000000);
    sbrk(0);
    CHECK_INT("break unchanged", ARG(1, 0), 0x09000000);

    /* success is the kernel's answer being the end asked for, growing or
       shrinking; any other answer is the break it kept */
    fake_reset();
    /* sbrk works from the break rounded up to 32: from 0x09000005 it returns 0x09000020 and asks
       for 0x09000028; sbrk(-32) then returns 0x09000040, 0x09000028 rounded up, and asks for
       0x09000020. */
    fake_answer(nr_raw_brk, 0x09000005);
    brk((void *)0x09000005);
    fake_answer(nr_raw_brk, 0x09000028);
    CHECK("sbrk(8) from an unaligned break", sbrk(8) == (void *)0x09000020);
    CHECK_INT("its end", ARG(1, 0), 0x09000028);
    fake_answer(nr_raw_brk, 0x09000020);
    CHECK("sbrk(-32)", sbrk(-32) == (void *)0x09000040);
    CHECK_INT("its end", ARG(2, 0), 0x09000020);
    /* The break is now 0x09100020; shrinking by 3 << 20 asks for 0x08e00020, and an answer of the
       old break fails with ENOMEM. */
    fake_answer(nr_raw_brk, 0x09100020);
    sbrk(1 << 20);
    fake_answer(nr_raw_brk, 0x09100020);
    errno = 0;
    CHECK("a shrink the kernel refuses", sbrk(-(3 << 20)) == fail && errno == ENOMEM);
    CHECK_INT("the end asked for", ARG(4, 0), 0x08e00020);
    /* Asking for 0x09100028 and getting 0x09101000 is ENOMEM too, yet the answer becomes the
       break, as the next sbrk(0)'s word shows. */
    fake_answer(nr_raw_brk, 0x09101000);
    errno = 0;
    CHECK("an answer above the end", sbrk(8) == fail && errno == ENOMEM);
    fake_answer(nr_raw_brk, 0x09101000);
    sbrk(0);
    CHECK_INT("the break is the kernel's answer", ARG(6, 0), 0x09101000);
    fake_answer(nr_raw_brk, -ENOMEM);
    errno = 0;
    CHECK("sbrk when the call fails", sbrk(16) == fail);
    CHECK_INT("errno from the kernel", errno, ENOMEM);

    /* an end past the top of the address space never reaches the kernel */
    fake_reset();
    /* From 0xffffe000, adding 0x2000 reaches 0x100000000, beyond 32 bits, so sbrk fails before any
       call; 0x1fff ends at 0xffffffff, which is still asked. */
    fake_answer(nr_raw_brk, (long)0xffffe000);
    brk((void *)0xffffe000);
    fake_reset();
    errno = 0;
    CHECK("sbrk past 4 GiB", sbrk(0x2000) == fail);
    CHECK_INT("past 4 GiB: ENOMEM", errno, ENOMEM);
    CHECK_INT("past 4 GiB: no kernel call", fake_count, 0);
    fake_answer(nr_raw_brk, (long)0xffffe000);
    CHECK("sbrk to the very top asks the kernel", sbrk(0x1fff) == fail && fake_count == 1 &&
          ARG(0, 0) == 0xffffffff);
}

static void sleeping(void)
{
    fake_reset();
    /* Any failure but an interruption returns all 3 seconds; an interruption returns what is left
       in the record passed as both request and remainder, still 3 here. */
    fake_answer(nr_nanosleep, -EINVAL);
    CHECK_INT("sleep: another failure, nothing slept", sleep(3), 3);
    fake_answer(nr_nanosleep, -EINTR);
    CHECK_INT("sleep: interrupted, the seconds left in the record", sleep(3), 3);
    CHECK("sleep: one record as request and remainder", fake_count == 2 && ARG(1, 0) == ARG(1, 1) && ARG(1, 0) != 0);

    /* the kernel takes at most INT_MAX seconds at once: three pieces */
    fake_reset();
    /* 0xffffffff is 4294967295 seconds: INT_MAX twice makes 4294967294, then 1, so three calls. */
    fake_answer(nr_nanosleep, 0);
    fake_answer(nr_nanosleep, 0);
    fake_answer(nr_nanosleep, 0);
    CHECK_INT("sleep of all bits", sleep(0xffffffffU), 0);
    CHECK_INT("sleep of all bits: in three pieces", fake_count, 3);
    /* 0x80000003 is INT_MAX + 4: the first piece of INT_MAX succeeds, the second fails, and the 4
       seconds not slept are returned. */
    fake_answer(nr_nanosleep, 0);
    fake_answer(nr_nanosleep, -EINVAL);
    CHECK_INT("sleep failing in its second piece: what is left", sleep(0x80000003U), 4);

    fake_reset();
    /* Each interruption repeats the call with the same record as request and remainder; success
       leaves errno alone, while any other failure ends it at once with -1. */
    fake_answer(nr_nanosleep, -EINTR);
    fake_answer(nr_nanosleep, -EINTR);
    fake_answer(nr_nanosleep, 0);
    errno = 77;
    CHECK_INT("usleep after two interruptions", usleep(5), 0);
    CHECK_INT("usleep: three calls", fake_count, 3);
    CHECK("usleep: the same record every time", ARG(0, 0) == ARG(0, 1) && ARG(1, 0) == ARG(0, 0) &&
          ARG(2, 0) == ARG(0, 0) && ARG(2, 1) == ARG(0, 0));
    CHECK_INT("usleep: errno as before", errno, 77);
    fake_reset();
    fake_answer(nr_nanosleep, -EINTR);
    fake_answer(nr_nanosleep, -EFAULT);
    CHECK_INT("usleep: another failure ends it", usleep(5), -1);
    CHECK_INT("usleep: its errno", errno, EFAULT);
    CHECK_INT("usleep: no call after it", fake_count, 2);
}

static void priorities(void)
{
    /* A raw word r is the nice value 20 - r: 1 to 40 give 19 down to -20, and 0 gives 20. */
    static const struct { long raw; int nice; } table[] = {
        { 20, 0 }, { 25, -5 }, { 1, 19 }, { 40, -20 }, { 0, 20 },
    };
    unsigned int i;
    for (i = 0; i < sizeof table / sizeof table[0]; i++) {
        fake_reset();
        fake_answer(nr_raw_getpriority, table[i].raw);
        CHECK_INT("getpriority: 20 - raw", getpriority(PRIO_USER, 1000), table[i].nice);
        CHECK("getpriority: its words", ARG(0, 0) == PRIO_USER && ARG(0, 1) == 1000);
    }
    fake_reset();
    fake_answer(nr_raw_getpriority, -ESRCH);
    errno = 0;
    CHECK_INT("getpriority fails", getpriority(PRIO_PROCESS, 5), -1);
    CHECK_INT("ESRCH", errno, ESRCH);
}

static void seeking(void)
{
    fake_reset();
    /* The 64-bit offset goes as high and low 32-bit words: 0x123456789 is 1 and 0x23456789, and -2
       is 0xffffffff and 0xfffffffe; the fourth word points to the result record. */
    fake_answer(nr_raw_llseek, 0);
    lseek(7, 0x123456789LL, SEEK_END);
    CHECK("lseek: descriptor, high word, low word, record, whence",
          ARG(0, 0) == 7 && ARG(0, 1) == 1 && ARG(0, 2) == 0x23456789 && ARG(0, 3) != 0 && ARG(0, 4) == SEEK_END);
    fake_reset();
    fake_answer(nr_raw_llseek, 0);
    lseek(7, -2, SEEK_CUR);
    CHECK("lseek: a negative offset's words", ARG(0, 1) == 0xffffffff && ARG(0, 2) == 0xfffffffe);
    fake_reset();
    fake_answer(nr_raw_llseek, -ESPIPE);
    errno = 0;
    CHECK_INT("lseek fails: -1 in 64 bits", lseek(7, 0, SEEK_SET), -1LL);
    CHECK_INT("ESPIPE", errno, ESPIPE);
}

static void names(void)
{
    /* Both names come from uname; when it fails each returns -1 with its errno and writes nothing,
       so the filler bytes stay x. */
    static int (*const fns[2])(char *, size_t) = { gethostname, getdomainname };
    char buf[16];
    unsigned int i;
    for (i = 0; i < 2; i++) {
        fake_reset();
        fake_answer(nr_uname, -EFAULT);
        memset(buf, 'x', sizeof buf);
        errno = 0;
        CHECK_INT("uname fails", fns[i](buf, sizeof buf), -1);
        CHECK_INT("errno from uname", errno, EFAULT);
        CHECK("buffer untouched", buf[0] == 'x' && buf[15] == 'x');
    }
}

static void others(void)
{
    char buf[8];
    fake_reset();
    /* The terminal settings are asked for only when the foreground-group request fails; 0 comes
       only when both fail, with errno left at 77, and either success gives 1. */
    fake_answer(nr_ioctl, -EBADF);
    fake_answer(nr_ioctl, -EBADF);
    errno = 77;
    CHECK_INT("isatty: both requests fail", isatty(9), 0);
    CHECK_INT("isatty: errno as before", errno, 77);
    CHECK("isatty: the foreground group first", ARG(0, 0) == 9 && ARG(0, 1) == TIOCGPGRP && ARG(0, 2) != 0);
    CHECK("isatty: then the terminal settings", ARG(1, 0) == 9 && ARG(1, 1) == TCGETS && ARG(1, 2) != 0);
    fake_reset();
    fake_answer(nr_ioctl, 0);
    CHECK_INT("isatty: the controlling terminal", isatty(9), 1);
    CHECK_INT("isatty: one request is enough", fake_count, 1);
    fake_reset();
    fake_answer(nr_ioctl, -ENOTTY);
    fake_answer(nr_ioctl, 0);
    CHECK_INT("isatty: another terminal", isatty(9), 1);

    fake_reset();
    /* An answer of 2 counts as success and returns the caller's buffer. */
    fake_answer(nr_raw_getcwd, 2);
    CHECK("getcwd: the buffer", getcwd(buf, sizeof buf) == buf);
    CHECK("getcwd: buffer and size", ARG(0, 0) == (unsigned long)buf && ARG(0, 1) == sizeof buf);
    fake_answer(nr_raw_getcwd, -ERANGE);
    CHECK("getcwd fails: null", getcwd(buf, sizeof buf) == 0);
    CHECK_INT("ERANGE", errno, ERANGE);
}

/* getentropy goes on after a signal and after a short read, at the
   first byte still missing, and asks for no blocking-free read. */
static void entropy(void)
{
    char buf[16];
    /* The interrupted read is repeated whole; 5 bytes arrive, and the last read asks for the 11
       still missing from buf + 5, filling all 16. */
    fake_reset();
    fake_answer(nr_getrandom, -EINTR);
    fake_answer(nr_getrandom, 5);
    fake_answer(nr_getrandom, 11);
    errno = 77;
    CHECK_INT("getentropy: interrupted, then short", getentropy(buf, sizeof buf), 0);
    CHECK_INT("getentropy: errno as before", errno, 77);
    CHECK_INT("getentropy: three reads", fake_count, 3);
    CHECK("getentropy: the whole buffer, flags 0", ARG(0, 0) == (unsigned long)buf && ARG(0, 1) == 16 && ARG(0, 2) == 0);
    CHECK("getentropy: again after the signal", ARG(1, 0) == (unsigned long)buf && ARG(1, 1) == 16);
    CHECK("getentropy: then the rest", ARG(2, 0) == (unsigned long)(buf + 5) && ARG(2, 1) == 11 && ARG(2, 2) == 0);
    fake_reset();
    fake_answer(nr_getrandom, -ENOSYS);
    CHECK("getentropy: no source", getentropy(buf, sizeof buf) == -1 && errno == ENOSYS);
    fake_reset();
    /* A length over GETENTROPY_MAX is refused with EINVAL before any call. */
    CHECK("getentropy: too much", getentropy(buf, GETENTROPY_MAX + 1) == -1 && errno == EINVAL);
    CHECK_INT("getentropy: asks nothing", fake_count, 0);
}

static void processor_clock(void)
{
    fake_reset();
    fake_answer(nr_clock_gettime, -EINVAL);
    CHECK_INT("clock: an unreadable clock", clock(), -1);
    CHECK_INT("clock: the process's clock", ARG(0, 0), CLOCK_PROCESS_CPUTIME_ID);
}

/* The sets pass as they are; the time goes as a copy the kernel may
   change; the sixth word is the address of the mask's record. */
static void waiting(void)
{
    /* r and w are never filled in: only their addresses are compared. */
    fd_set r, w;
    struct timespec t = { 3, 4 };
    sigset_t mask = 0;
    fake_reset();
    fake_answer(nr_pselect, 0);
    fake_answer(nr_pselect, 0);
    CHECK_INT("pselect", pselect(9, &r, &w, 0, &t, &mask), 0);
    CHECK("pselect: the count and the sets",
          ARG(0, 0) == 9 && ARG(0, 1) == (unsigned long)&r && ARG(0, 2) == (unsigned long)&w && ARG(0, 3) == 0);
    CHECK("pselect: a copy of the time", ARG(0, 4) != 0 && ARG(0, 4) != (unsigned long)&t);
    CHECK("pselect: the mask's record", ARG(0, 5) != 0 && ARG(0, 5) != (unsigned long)&mask);
    /* With no time the fifth word is null, while the sixth still points to a mask record though no
       mask was given. */
    CHECK_INT("pselect: no time, no mask", pselect(0, 0, 0, 0, 0, 0), 0);
    CHECK("pselect: no time is null", ARG(1, 4) == 0 && ARG(1, 5) != 0);
}

int main(void)
{
    rebooting();
    the_break();
    sleeping();
    priorities();
    seeking();
    names();
    others();
    entropy();
    processor_clock();
    waiting();
    fake_reset();
    return check_done("fake_wrappers");
}
