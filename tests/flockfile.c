/* Stream locks with one thread: taking one always succeeds at once; the
   _unlocked operations do what the plain ones do, and the f-named ones are
   the plain functions under second names. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static void test_locks(void)
{
    /* A thread may take the lock again while holding it: the two flockfile calls and the
       ftrylockfile make three holds. */
    flockfile(stdout);
    flockfile(stdout);
    CHECK_INT("ftrylockfile while held", ftrylockfile(stdout), 0);
    /* Three unlocks balance the three holds. */
    funlockfile(stdout);
    funlockfile(stdout);
    funlockfile(stdout);
    /* stdin has a lock of its own, free even while stdout was held. */
    CHECK_INT("ftrylockfile on another stream", ftrylockfile(stdin), 0);
    funlockfile(stdin);
}

static void test_second_names(void)
{
    /* Each _unlocked name is checked to be the same function as its plain one by comparing
       addresses. */
    static const struct { const char *name; const void *unlocked, *plain; } same[] = {
        { "fgetc_unlocked", (const void *)&fgetc_unlocked, (const void *)&fgetc },
        { "fputc_unlocked", (const void *)&fputc_unlocked, (const void *)&fputc },
        { "fgets_unlocked", (const void *)&fgets_unlocked, (const void *)&fgets },
        { "fputs_unlocked", (const void *)&fputs_unlocked, (const void *)&fputs },
        { "fread_unlocked", (const void *)&fread_unlocked, (const void *)&fread },
        { "fwrite_unlocked", (const void *)&fwrite_unlocked, (const void *)&fwrite },
        { "fflush_unlocked", (const void *)&fflush_unlocked, (const void *)&fflush },
        { "clearerr_unlocked", (const void *)&clearerr_unlocked, (const void *)&clearerr },
        { "feof_unlocked", (const void *)&feof_unlocked, (const void *)&feof },
        { "ferror_unlocked", (const void *)&ferror_unlocked, (const void *)&ferror },
    };
    unsigned int i;
    for (i = 0; i < COUNT(same); i++)
        CHECK(same[i].name, same[i].unlocked == same[i].plain);
}

/* Output through a pipe, read back with the reading forms. */
static void test_operations(void)
{
    int p[2];
    char line[32], rest[16];
    FILE *out, *in;
    pipe(p);
    out = fdopen(p[1], "w");
    in = fdopen(p[0], "r");
    CHECK_INT("fileno_unlocked", fileno_unlocked(out), p[1]);
    CHECK_INT("putc_unlocked", putc_unlocked('a', out), 'a');
    CHECK_INT("fputc_unlocked", fputc_unlocked('b', out), 'b');
    CHECK("fputs_unlocked", fputs_unlocked("cd\nline\n", out) != EOF);
    CHECK_INT("fwrite_unlocked", fwrite_unlocked("xyz", 1, 3, out), 3);
    CHECK_INT("fflush_unlocked", fflush_unlocked(out), 0);
    /* Closing the write end is what lets the reader reach end of file after the last byte. */
    fclose(out);

    CHECK_INT("getc_unlocked", getc_unlocked(in), 'a');
    CHECK_INT("fgetc_unlocked", fgetc_unlocked(in), 'b');
    CHECK_STR("fgets_unlocked", fgets_unlocked(line, sizeof line, in), "cd\n");
    /* Asks for 16 bytes but only 8 remain, "line\n" and "xyz", so the count is 8. */
    CHECK_INT("fread_unlocked", fread_unlocked(rest, 1, sizeof rest, in), 8);
    CHECK("what was left", memcmp(rest, "line\nxyz", 8) == 0);
    /* The short read sets the end-of-file indicator and not the error one. */
    CHECK("feof_unlocked", feof_unlocked(in) && !ferror_unlocked(in));
    clearerr_unlocked(in);
    CHECK_INT("clearerr_unlocked", feof_unlocked(in), 0);
    fclose(in);
}

/* getchar_unlocked reads standard input, here a pipe of its own. */
static void test_standard_input(void)
{
    /* The original standard input is saved so it can be put back after the test. */
    int saved = dup(0), fd = check_feed("lq", 2);
    /* The descriptor from check_feed takes the place of descriptor 0; the checks expect l, q, then
       end of file from it. */
    dup2(fd, 0);
    close(fd);
    CHECK_INT("getchar_unlocked", getchar_unlocked(), 'l');
    CHECK_INT("getchar_unlocked again", getchar_unlocked(), 'q');
    CHECK_INT("then end of file", getchar_unlocked(), EOF);
    /* Standard input is restored from the saved copy. */
    dup2(saved, 0);
    close(saved);
}

/* putchar_unlocked writes to standard output, here a pipe. */
static void write_standard_output(void) { putchar_unlocked('Q'); putchar_unlocked('\n'); fflush(stdout); }

int main(void)
{
    test_locks();
    test_second_names();
    test_operations();
    test_standard_input();
    /* write_standard_output runs with standard output captured, and check_output is then compared
       with the two bytes it wrote. */
    CHECK_INT("putchar_unlocked's child", check_capture(1, write_standard_output), 99 << 8);
    CHECK_STR("putchar_unlocked", check_output, "Q\n");
    return check_done("flockfile");
}
