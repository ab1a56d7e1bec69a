/* A failed assertion reports one line on descriptor 1, nothing on 2, and
   aborts (a SIGABRT handler that returns shows abort's status 255); NDEBUG
   turns assert off at the next inclusion. */
#include <assert.h>
#include <signal.h>
#include <sys/wait.h>
#include <string.h>
#include <unistd.h>
#include "check.h"

static void fails(int x) { assert(x == 2); }
static void returning(int sig) { (void)sig; }

#define NDEBUG
#include <assert.h>
static int off(int x) { assert(x == 2); return 1; }

int main(void)
{
    int out[2], err[2], status = 0, n;
    char line[512] = {0}, other[16] = {0}, want[512] = "Assertion x == 2 failed, file ";
    strcat(want, __FILE__);
    strcat(want, ", line 11\n");
    pipe(out);
    pipe(err);
    if (fork() == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        /* a handler that returns makes abort end with 255, quietly */
        bsd_signal(SIGABRT, returning);
        fails(1);
        _exit(0);
    }
    close(out[1]);
    close(err[1]);
    n = read(out[0], line, sizeof line - 1);
    line[n > 0 ? n : 0] = 0;
    n = read(err[0], other, sizeof other - 1);
    wait4(-1, &status, 0, 0);
    CHECK_STR("the report on descriptor 1", line, want);
    CHECK_INT("nothing on descriptor 2", n, 0);
    CHECK_INT("then abort", status, 255 << 8);
    CHECK_INT("NDEBUG: no check", off(1), 1);
    return check_done("assert");
}
