/* The kernel-call layer against the scripted stand-in kernel: the result
   rule at its edges, what every stub hands the kernel, the added logic of
   open, fcntl, sigsuspend and mmap, and the allocator and on_exit when the
   kernel refuses memory. */
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/fsuid.h>
#include <sys/io.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/klog.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/personality.h>
#include <sys/msg.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/swap.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <sys/timex.h>
#include <sys/times.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <sys/vm86.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <stdio.h>
#include <tern.h>
#include <time.h>
#include <unistd.h>
#include <utime.h>
#include "check.h"
#include "fake/fake.h"

/* Every stub is called through this type with six words, whatever its own prototype, so each
   argument word the kernel sees is known. */
typedef long (*six_words)(long, long, long, long, long, long);

/* One row per calls.def entry; for SOCKET rows nr is the socketcall subcall number, not a kernel
   call number. */
static const struct { const char *name; void *fn; unsigned long nr; int socket; } stubs[] = {
#define CALL(name, nr) { #name, (void *)&name, nr, 0 },
#define SOCKET(name, nr) { #name, (void *)&name, nr, 1 },
#include "../syscalls/calls.def"
#undef CALL
#undef SOCKET
};

static void every_stub(void)
{
    unsigned int i;
    int j;
    for (i = 0; i < sizeof stubs / sizeof stubs[0]; i++) {
        long got;
        int ok = 1;
        fake_reset();
        /* A distinct answer per stub, 1000 + i, shows that the result came back from this very
           call. */
        fake_answer(stubs[i].socket ? nr_socketcall : stubs[i].nr, 1000 + i);
        /* Word j is 0x11 * (j + 1), the value both branches below expect in position j. */
        got = ((six_words)stubs[i].fn)(0x11, 0x22, 0x33, 0x44, 0x55, 0x66);
        ok = got == (long)(1000 + i) && fake_count == 1;
        if (stubs[i].socket) {
            /* A socket call reaches the kernel as call 102 with the subcall number first; its six
               words are the array that fake_kernel copied into sock. */
            ok = ok && fake_log[0].nr == nr_socketcall && fake_log[0].arg[0] == stubs[i].nr;
            for (j = 0; j < 6; j++)
                ok = ok && fake_log[0].sock[j] == (unsigned long)(0x11 * (j + 1));
        } else {
            ok = ok && fake_log[0].nr == stubs[i].nr;
            for (j = 0; j < 6; j++)
                ok = ok && fake_log[0].arg[j] == (unsigned long)(0x11 * (j + 1));
        }
        CHECK(stubs[i].name, ok);
    }
}

static void result_rule(void)
{
    /* Raw results from -1 to -4096 fail, with errno set to their negation. -4097, zero and
       positive words, even 0x80000000, come back unchanged as results. err 77 means errno was left
       as set before the call. */
    static const struct { long raw; int result; int err; } rule[] = {
        { -1, -1, 1 }, { -2, -1, 2 }, { -4095, -1, 4095 }, { -4096, -1, 4096 },
        { -4097, -4097, 77 }, { 0, 0, 77 }, { 5, 5, 77 }, { (long)0x80000000, (int)0x80000000, 77 },
    };
    unsigned int i;
    for (i = 0; i < sizeof rule / sizeof rule[0]; i++) {
        fake_reset();
        errno = 77;
        fake_answer(nr_unlink, rule[i].raw);
        CHECK_INT("result rule: result", unlink("x"), rule[i].result);
        CHECK_INT("result rule: errno", errno, rule[i].err);
    }
    /* a socket call fails exactly like a numbered one */
    fake_reset();
    fake_answer(nr_socketcall, -9);
    CHECK_INT("socket call fails", listen(3, 1), -1);
    CHECK_INT("socket call errno", errno, 9);
    /* a success leaves the earlier errno */
    fake_answer(nr_getpid, 42);
    CHECK_INT("success after failure", getpid(), 42);
    CHECK_INT("errno kept", errno, 9);
}

static void added_logic(void)
{
    /* sigsuspend must hand the kernel this mask itself, not its address, which the check on arg[2]
       below shows. */
    sigset_t mask = 0x10002;
    /* open adds O_LARGEFILE and always passes the mode word */
    fake_reset();
    fake_answer(nr_open, 3);
    CHECK_INT("open result", open("p", O_RDONLY), 3);
    CHECK_INT("open call", fake_log[0].nr, 5);
    CHECK_STR("open path", (const char *)fake_log[0].arg[0], "p");
    CHECK_INT("open flags", fake_log[0].arg[1], 0x8000);
    fake_reset();
    fake_answer(nr_open, 4);
    open("q", O_WRONLY | O_CREAT, 0640);
    /* The same 0x8000 as for O_RDONLY, now joined with the creation flags, and the mode word
       carries the caller's 0640. */
    CHECK_INT("open flags with creation", fake_log[0].arg[1], 0x8041);
    CHECK_INT("open mode", fake_log[0].arg[2], 0640);

    fake_reset();
    fake_answer(nr_fcntl, 0);
    fcntl(7, F_SETFD, FD_CLOEXEC);
    CHECK("fcntl words", fake_log[0].nr == nr_fcntl && fake_log[0].arg[0] == 7 &&
          fake_log[0].arg[1] == F_SETFD && fake_log[0].arg[2] == FD_CLOEXEC);

    fake_reset();
    fake_answer(nr_sigsuspend, -4);
    CHECK_INT("sigsuspend result", sigsuspend(&mask), -1);
    CHECK_INT("sigsuspend mask by value", fake_log[0].arg[2], 0x10002);

    /* mmap: whole 4096-byte units only, and only unit numbers of 32 bits */
    fake_reset();
    errno = 0;
    /* 4095 is not a whole 4096-byte unit, so mmap fails with EINVAL before any kernel call. */
    CHECK("mmap offset 4095", mmap(0, 4096, PROT_READ, MAP_PRIVATE, 3, 4095) == MAP_FAILED);
    CHECK_INT("mmap offset 4095: EINVAL", errno, EINVAL);
    CHECK("mmap negative offset", mmap(0, 4096, PROT_READ, MAP_PRIVATE, 3, -4096) == MAP_FAILED);
    /* 0x100000000000 / 4096 is 0x100000000, one past the largest 32-bit unit number. */
    CHECK("mmap offset beyond 32-bit units", mmap(0, 4096, PROT_READ, MAP_PRIVATE, 3, 0x100000000000LL) == MAP_FAILED);
    CHECK_INT("mmap: no kernel call for a bad offset", fake_count, 0);
    /* fake_count is still 0, so this mapping is recorded as fake_log[0]. */
    fake_answer(nr_raw_mmap2, 0x12345000);
    CHECK("mmap result", mmap(0, 4096, PROT_READ, MAP_PRIVATE, 3, 8192) == (void *)0x12345000);
    /* mmap2 takes the offset in units, so 8192 arrives as 2 in arg[5]. */
    CHECK("mmap2 words", fake_log[0].nr == nr_raw_mmap2 && fake_log[0].arg[1] == 4096 &&
          fake_log[0].arg[2] == PROT_READ && fake_log[0].arg[3] == MAP_PRIVATE &&
          fake_log[0].arg[4] == 3 && fake_log[0].arg[5] == 2);
    fake_reset();
    fake_answer(nr_raw_mmap2, 0x1000);
    /* 0xfffffffffff with the low 12 bits cleared is 0xffffffff000, which is 0xffffffff units of
       4096. */
    mmap(0, 4096, PROT_READ, MAP_PRIVATE, 3, 0xfffffffffffLL & ~0xfffLL);
    CHECK_INT("mmap largest unit", fake_log[0].arg[5], 0xffffffffUL);
    /* an address above 2 GiB is a result, not an error */
    fake_reset();
    fake_answer(nr_raw_mmap2, (long)0xb7000000);
    CHECK("mmap high address", mmap(0, 4096, PROT_READ, MAP_PRIVATE, 3, 0) == (void *)0xb7000000);
}

static void refused_memory(void)
{
    void *p;
    fake_reset();
    fake_answer(nr_raw_mmap2, -12);
    errno = 0;
    p = malloc(100);
    CHECK("malloc when the mapping is refused", p == 0);
    CHECK_INT("malloc: errno from the kernel", errno, ENOMEM);
    /* This is the heap's first mapping: 65536 bytes at offset 0. */
    CHECK("malloc: one mapping asked", fake_count == 1 && fake_log[0].arg[1] == 65536 &&
          fake_log[0].arg[2] == 3 && fake_log[0].arg[3] == 0x22 && fake_log[0].arg[5] == 0);
    fake_reset();
    fake_answer(nr_raw_mmap2, -12);
    /* on_exit needs a node from the allocator, so the refused mapping makes it return -1. */
    CHECK_INT("on_exit when no node can be had", on_exit(0, 0), -1);
    fake_reset();
    p = malloc(100);
    /* A refusal leaves nothing half-made behind, so the next malloc asks the kernel again, exactly
       once. */
    CHECK("malloc after a refusal maps again", p != 0 && fake_count == 1 && fake_log[0].nr == nr_raw_mmap2);
    fake_reset();
    p = malloc(65536);
    CHECK("malloc(65536) maps once", p != 0 && fake_count == 1);
    /* A request for a full 65536 bytes does not fit the first size, and the single mapping made is
       doubled to 131072. */
    CHECK_INT("malloc(65536) maps 131072 bytes", fake_log[0].arg[1], 131072);
}

int main(void)
{
    every_stub();
    result_rule();
    added_logic();
    refused_memory();
    /* This drops any answer still pending, so check_done's own calls reach the real kernel. */
    fake_reset();
    return check_done("fake_kernel");
}
