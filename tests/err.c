/* The BSD error reports: the program's name, the message, the error's text. */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

/* 2000 'l' letters are written later; the last byte stays 0 from static zeroing and ends the
   string. */
static char long_text[2001];

/* These wrappers build a real va_list, so the v-forms are called the way a variadic caller would
   call them. */
static void vwarn_of(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vwarn(format, ap);
    va_end(ap);
}
static void vwarnx_of(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}
/* verr ends the process with status, seen as 5 << 8 in the table, so no va_end follows. */
static void verr_of(int status, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    verr(status, format, ap);
}
static void verrx_of(int status, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    verrx(status, format, ap);
}

static void run_warn(void) { errno = ENOENT; warn("open %s", "x"); }
static void run_warnx(void) { errno = ENOENT; warnx("n=%d", 5); }
static void run_warn_null(void) { errno = EACCES; warn(0); }
/* With no format, warnx still prints the name and ": " before its newline. */
static void run_warnx_null(void) { warnx(0); }
static void run_vwarn(void) { errno = EPERM; vwarn_of("%s-%d", "v", 1); }
static void run_vwarnx(void) { vwarnx_of("%s-%d", "v", 2); }
static void run_err(void) { errno = ENOENT; err(3, "cannot %s", "go"); }
/* errno is set, yet errx must add no error text, as the case's error field of 0 shows. */
static void run_errx(void) { errno = ENOENT; errx(4, "usage"); }
static void run_verr(void) { errno = EPERM; verr_of(5, "%d", 5); }
static void run_verrx(void) { verrx_of(6, "%d", 6); }
static void run_long(void) { warnx("%s", long_text); }
static void run_errno_kept(void) { errno = ENOENT; warnx("x"); warn("y"); }

int main(int argc, char **argv)
{
    /* status is the expected wait status, with the exit code shifted 8 bits: err(3, ...) gives 3
       << 8. Every case whose function returns expects the same 99 << 8. */
    static const struct { const char *name; void (*fn)(void); int status; int error; const char *text; } cases[] = {
        { "warn", run_warn, 99 << 8, ENOENT, "open x: " },
        { "warnx", run_warnx, 99 << 8, 0, "n=5\n" },
        { "warn without a format", run_warn_null, 99 << 8, EACCES, "" },
        { "warnx without a format", run_warnx_null, 99 << 8, 0, "\n" },
        { "vwarn", run_vwarn, 99 << 8, EPERM, "v-1: " },
        { "vwarnx", run_vwarnx, 99 << 8, 0, "v-2\n" },
        { "err", run_err, 3 << 8, ENOENT, "cannot go: " },
        { "errx", run_errx, 4 << 8, 0, "usage\n" },
        { "verr", run_verr, 5 << 8, EPERM, "5: " },
        { "verrx", run_verrx, 6 << 8, 0, "6\n" },
    };
    char want[512], name[64];
    /* The expected prefix is the last part of argv[0] followed by ": ". */
    const char *slash = strrchr(argv[0], '/');
    unsigned int i;
    (void)argc;
    strcpy(name, slash ? slash + 1 : argv[0]);
    strcat(name, ": ");
    for (i = 0; i < COUNT(cases); i++) {
        CHECK_INT(cases[i].name, check_capture(2, cases[i].fn), cases[i].status);
        strcpy(want, name);
        strcat(want, cases[i].text);
        /* Only reports with an error get its text and a newline; the other texts carry their own
           newline. */
        if (cases[i].error) {
            strcat(want, strerror(cases[i].error));
            strcat(want, "\n");
        }
        CHECK_STR(cases[i].name, check_output, want);
    }

    memset(long_text, 'l', sizeof long_text - 1);
    check_capture(2, run_long);
    /* name already counts ": ", so the 2000 letters and the newline follow it. */
    CHECK_INT("a long message whole", strlen(check_output), strlen(name) + 2000 + 1);
    CHECK("ends with its newline", check_output[strlen(check_output) - 1] == '\n' && check_output[strlen(check_output) - 2] == 'l');
    check_capture(2, run_errno_kept);
    strcpy(want, name);
    strcat(want, "x\n");
    strcat(want, name);
    strcat(want, "y: ");
    strcat(want, strerror(ENOENT));
    strcat(want, "\n");
    CHECK_STR("warnx keeps errno for the next report", check_output, want);
    return check_done("err");
}
