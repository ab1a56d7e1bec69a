/* Where the library calls a client's function (main, qsort's and bsearch's
   comparisons, the callbacks of scandir, glob and the search tables, the
   exit handlers, also on an exit from inside the library), the stack is
   aligned as compiled code may assume: 16 bytes at each call. */
#include <dirent.h>
#include <err.h>
#include <glob.h>
#include <search.h>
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

/* glob of a missing directory, which its error function hears of, called
   with the stack moved down by some words: glob is called by the library
   too, so it realigns where it calls out. */
static int glob_from(int words, glob_t *g)
{
    int r;
    __asm__ volatile("subl %[pad], %%esp\n\t"
                     "pushl %[g]\n\t"
                     "pushl %[errfunc]\n\t"
                     "pushl $0\n\t"
                     "pushl %[pattern]\n\t"
                     "call glob\n\t"
                     "addl $16, %%esp\n\t"
                     "addl %[pad], %%esp"
                     : "=&a"(r)
                     : [pad] "r"(words * 4), [g] "r"(g), [errfunc] "i"(probe_compare), [pattern] "i"("/nowhere.stack/*")
                     : "ecx", "edx", "memory", "cc");
    return r;
}

/* Every other function that calls a client's: each call reaches the probe. */
static void callbacks(void)
{
    typedef int (*Compare)(const void *, const void *);
    typedef int (*Filter)(const struct dirent *);
    typedef int (*Sort)(const struct dirent **, const struct dirent **);
    typedef void (*Action)(const void *, VISIT, int);
    Compare probe = probe_compare;
    struct dirent **list;
    void *root = 0;
    int key = 1, keys[2] = { 1, 2 };
    size_t n = 2;
    int words;
    glob_t g;
    probe_misaligned = 0;
    scandir(".", &list, (Filter)probe, 0);
    free(list);
    scandir("/", &list, 0, (Sort)probe);
    CHECK_INT("scandir's filter and order", probe_misaligned, 0);
    probe_misaligned = 0;
    tsearch(&key, &root, probe);
    tsearch(&key, &root, probe);
    tfind(&key, &root, probe);
    twalk(root, (Action)probe);
    tdelete(&key, &root, probe);
    tsearch(&key, &root, probe);
    tdestroy(root, (void (*)(void *))probe);
    CHECK_INT("the search trees' comparisons, visits and frees", probe_misaligned, 0);
    probe_misaligned = 0;
    lfind(&key, keys, &n, sizeof key, probe);
    lsearch(&key, keys, &n, sizeof key, probe);
    CHECK_INT("lfind and lsearch compare", probe_misaligned, 0);
    probe_misaligned = 0;
    for (words = 0; words < 4; words++)
        CHECK_INT("glob's error function", glob_from(words, &g), GLOB_NOMATCH);
    CHECK_INT("on an aligned stack, whatever the stack glob is called on", probe_misaligned, 0);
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
    callbacks();
    for (i = 0; i < 4; i++)
        CHECK_INT("exit handlers run on an aligned stack", exit_through_library(i), 33 << 8);
    return check_done("stack");
}
