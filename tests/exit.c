/* exit, _exit, atexit and on_exit, each in a child whose handlers report
   through a pipe; the parent checks the order and the exit status. */
#include <stdlib.h>
#include <unistd.h>
#include "check.h"

/* Stays -1 in the parent; each child points it at the pipe's write end before it registers any
   handler. */
static int report = -1;
/* A bare write with no stdio buffer, so a report still reaches the pipe when the child ends by
   _exit. */
static void say(const char *s) { write(report, s, check_len(s)); }

static void handler_a(void) { say("A"); }
static void handler_b(void) { say("B"); }
static void handler_late(void) { say("L"); }
/* This registers a handler while exit is already running; scenario 3 expects "RA", so handler_late
   never runs. */
static void handler_registers(void) { say("R"); atexit(handler_late); }
/* A nested exit: scenario 4 expects "BX" and status 9, so handler_a, registered before it, never
   runs. */
static void handler_exits(void) { say("X"); exit(9); }
static void handler_args(int status, void *arg)
{
    /* The status digit, then the argument's first character: status 5 with "p" gives "5p". Only
       statuses 0 to 9 make a single digit. */
    char text[3] = { (char)('0' + status), *(const char *)arg, 0 };
    say(text);
}

struct outcome { char text[32]; int status; };

/* Runs scenario in a child with a pipe for the handlers' reports. */
static struct outcome run(int scenario)
{
    struct outcome o = { {0}, -1 };
    int p[2], n, got = 0;
    pid_t pid;
    pipe(p);
    pid = fork();
    if (pid == 0) {
        close(p[0]);
        report = p[1];
        switch (scenario) {
        case 0: exit(3);                                   /* no handler at all */
        case 1: atexit(handler_a); atexit(handler_b); exit(0);
        case 2: on_exit(handler_args, "p"); exit(5);
        case 3: atexit(handler_a); atexit(handler_registers); exit(0);
        case 4: atexit(handler_a); atexit(handler_exits); atexit(handler_b); exit(1);
        case 5: atexit(handler_a); _exit(4);
        case 6: atexit(handler_a); on_exit(handler_args, "q"); atexit(handler_b); exit(2);
        }
        _exit(100);
    }
    /* Closing the parent's copy of the write end lets read return 0 once the child exits; left
       open, the loop would never end. */
    close(p[1]);
    /* One byte is always left free, so text, zeroed above, stays terminated. */
    while ((n = read(p[0], o.text + got, sizeof o.text - 1 - got)) > 0)
        got += n;
    close(p[0]);
    /* The exit code lands in bits 8 to 15 of status, so exit(3) reads as 768, which main checks as
       3 << 8. */
    wait4(pid, &o.status, 0, 0);
    return o;
}

int main(void)
{
    static const struct { const char *name, *text; int status; } cases[] = {
        { "no handler: status alone", "", 3 },
        { "newest first", "BA", 0 },
        { "on_exit gets status and argument", "5p", 5 },
        { "a handler registered by a handler is not called", "RA", 0 },
        { "a nested exit ends at once with its status", "BX", 9 },
        { "_exit runs no handler", "", 4 },
        { "atexit and on_exit share one list", "B2qA", 2 },
    };
    unsigned int i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        struct outcome o = run(i);
        CHECK_STR(cases[i].name, o.text, cases[i].text);
        CHECK_INT(cases[i].name, o.status, cases[i].status << 8);
    }
    /* returning from main goes through exit too */
    {
        int p[2], status = 0;
        char text[4] = {0};
        pipe(p);
        if (fork() == 0) {
            report = p[1];
            atexit(handler_a);
            return 6;
        }
        close(p[1]);
        read(p[0], text, 3);
        /* run has already reaped the earlier children, so -1 can only find this one. */
        wait4(-1, &status, 0, 0);
        CHECK_STR("handlers run after main returns", text, "A");
        CHECK_INT("main's result is the exit status", status, 6 << 8);
    }
    return check_done("exit");
}
