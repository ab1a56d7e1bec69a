/* Where the library calls a client's function (main, qsort's and bsearch's
   comparisons, the exit handlers, also on an exit from inside the library),
   the stack is aligned as compiled code may assume: 16 bytes at each call. */
#include <err.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

/* The probes are written in assembly, so nothing of the compiler's stands
   between the call and the look at the stack pointer. */
unsigned probe_misaligned;
int probe_compare(const void *, const void *);
void probe_exit(void);
__asm__(".text\n"
        "probe_compare:\n"
        "probe_exit:\n"
        "    leal 4(%esp), %eax\n"
        "    andl $15, %eax\n"
        "    orl %eax, probe_misaligned\n"
        "    xorl %eax, %eax\n"
        "    ret\n");

static void report(void) { _exit(probe_misaligned ? 70 : 33); }

/* A child that leaves through errx, which ends in exit inside the library,
   with the stack moved down by some words first (errx never returns);
   its exit handlers say how the stack was at their calls. */
static int exit_through_library(int words)
{
    int status = -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(2);
        atexit(report);
        atexit(probe_exit);
        __asm__ volatile("subl %0, %%esp" : : "r"(words * 4));
        errx(5, "leaving");
    }
    waitpid(pid, &status, 0);
    return status;
}

int main(void)
{
    int items[40], key = 7, i;
    int (*volatile probe)(const void *, const void *) = probe_compare;
    probe(0, 0);
    CHECK_INT("main is called on an aligned stack", probe_misaligned, 0);
    for (i = 0; i < 40; i++)
        items[i] = (i * 17) % 40;
    qsort(items, 40, sizeof items[0], probe_compare);
    bsearch(&key, items, 40, sizeof items[0], probe_compare);
    CHECK_INT("qsort and bsearch compare on an aligned stack", probe_misaligned, 0);
    for (i = 0; i < 4; i++)
        CHECK_INT("exit handlers run on an aligned stack", exit_through_library(i), 33 << 8);
    return check_done("stack");
}
