/* Start-up driven with crafted initial stacks: runtime_init is called in a
   child with a stack of our making, and the "main" it finds in the
   auxiliary vector reports what it was given through its exit status. */
#include <stdlib.h>
#include <tern.h>
#include <unistd.h>
#include "check.h"

void runtime_init(long *initial_stack) __attribute__((__noreturn__));

static char *env_a = "A=1", *env_b = "B=2", *arg0 = "prog", *arg1 = "x";
static unsigned long want_page_size, want_page_shift;

/* Status 0 when everything matched; otherwise the number of the mismatch. */
static int main_with_args(int argc, char **argv, char **envp)
{
    if (argc != 2) return 1;
    if (argv[0] != arg0 || argv[1] != arg1 || argv[2] != 0) return 2;
    if (envp[0] != env_a || envp[1] != env_b || envp[2] != 0) return 3;
    if (environ != envp) return 4;
    if (page_size != want_page_size) return 5;
    if (page_shift != want_page_shift) return 6;
    return 0;
}

static int main_without_args(int argc, char **argv, char **envp)
{
    if (argc != 0 || argv[0] != 0) return 1;
    if (envp != argv + 1 || envp[0] != env_a || envp[1] != 0) return 2;
    return environ == envp ? 33 : 3;
}

static int start(long *stack)
{
    int status = -1;
    pid_t pid = fork();
    if (pid == 0)
        runtime_init(stack);
    wait4(pid, &status, 0, 0);
    return status;
}

/* argc 2, argv, envp of two, then the given auxiliary records and AT_NULL;
   AT_ENTRY after the records (with_entry 1), before them (2) or none (0). */
static int start_with(unsigned long pagesz_records[][2], int records, int with_entry)
{
    long stack[32];
    int n = 0, i;
    stack[n++] = 2;
    stack[n++] = (long)arg0;
    stack[n++] = (long)arg1;
    stack[n++] = 0;
    stack[n++] = (long)env_a;
    stack[n++] = (long)env_b;
    stack[n++] = 0;
    stack[n++] = 3;            /* an unrelated record, skipped */
    stack[n++] = 0x8048034;
    if (with_entry == 2) {
        stack[n++] = 9;
        stack[n++] = (long)main_with_args;
    }
    for (i = 0; i < records; i++) {
        stack[n++] = (long)pagesz_records[i][0];
        stack[n++] = (long)pagesz_records[i][1];
    }
    if (with_entry == 1) {
        stack[n++] = 9;
        stack[n++] = (long)main_with_args;
    }
    stack[n++] = 0;
    stack[n++] = 0;
    return start(stack);
}

int main(void)
{
    static const struct { unsigned long size; unsigned long shift; } pages[] = {
        { 4096, 12 }, { 65536, 16 }, { 0x3000, 13 }, { 1, 0 }, { 0x80000000UL, 31 }, { 0, 0 },
    };
    unsigned long records[2][2];
    unsigned int i;
    long bare[8];
    for (i = 0; i < sizeof pages / sizeof pages[0]; i++) {
        records[0][0] = 6;
        records[0][1] = pages[i].size;
        want_page_size = pages[i].size;
        want_page_shift = pages[i].shift;
        CHECK_INT("page size and shift", start_with(records, 1, 1), 0);
    }
    want_page_size = want_page_shift = 0;
    CHECK_INT("no AT_PAGESZ: 0 and 0", start_with(records, 0, 1), 0);
    records[0][0] = 6;
    records[0][1] = 4096;
    records[1][0] = 6;
    records[1][1] = 65536;
    want_page_size = 65536;
    want_page_shift = 16;
    CHECK_INT("AT_PAGESZ twice: the last wins", start_with(records, 2, 1), 0);
    CHECK_INT("AT_PAGESZ twice after AT_ENTRY: the last wins", start_with(records, 2, 2), 0);
    CHECK_INT("no AT_ENTRY: status 127", start_with(records, 2, 0), 127 << 8);

    bare[0] = 0;               /* argc 0: argv[0] is the null word */
    bare[1] = 0;
    bare[2] = (long)env_a;
    bare[3] = 0;
    bare[4] = 9;
    bare[5] = (long)main_without_args;
    bare[6] = 0;
    bare[7] = 0;
    CHECK_INT("argc 0, and main's result is the status", start(bare), 33 << 8);
    return check_done("fake_startup");
}
