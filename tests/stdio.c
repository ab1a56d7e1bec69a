/* Streams over real descriptors: pipes fed at once or by a slow writer,
   interrupted transfers, failing descriptors, formatted output larger than
   the buffer, perror's lines, and fopen on files. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "check.h"


/* Compares exactly n bytes and does not stop at a NUL byte, so it can check buffers that hold 0xe1
   or have no terminator; an n of 0 or less gives 1. */
static int same_bytes(const char *a, const char *b, int n)
{
    int i;
    for (i = 0; i < n; i++)
        if (a[i] != b[i])
            return 0;
    return 1;
}

/* Splits the milliseconds into whole seconds and nanoseconds, e.g. 1500 gives 1 s and 500000000
   ns. The result of nanosleep is ignored, so a signal can end the pause early. */
static void sleep_ms(long ms)
{
    struct timespec t;
    t.tv_sec = ms / 1000;
    t.tv_nsec = (ms % 1000) * 1000000;
    nanosleep(&t, 0);
}

/* Output sent to descriptor fd between capture_start and capture_end. */
static char captured[65536];
/* State shared by capture_start and capture_end: the pipe, a duplicate of the original descriptor
   so it can be restored, and the number being captured. Only one capture can be active at a time. */
static int capture_pipe[2], capture_saved, capture_fd;

/* Points fd at the pipe's write end. Nothing reads the pipe until capture_end, so everything
   written meanwhile must fit in the pipe's kernel buffer, or the writer blocks. */
static void capture_start(int fd)
{
    pipe(capture_pipe);
    capture_fd = fd;
    capture_saved = dup(fd);
    dup2(capture_pipe[1], fd);
}

/* Restores the descriptor first, then closes both remaining references to the write end; only then
   can the read loop see end of file instead of blocking. It keeps one byte free for the terminator
   and returns the number of bytes captured. */
static int capture_end(void)
{
    int n = 0, r;
    dup2(capture_saved, capture_fd);
    close(capture_saved);
    close(capture_pipe[1]);
    while ((r = read(capture_pipe[0], captured + n, sizeof captured - 1 - n)) > 0)
        n += r;
    close(capture_pipe[0]);
    captured[n] = 0;
    return n;
}

static void transfers(void)
{
    /* Filled with '#' so bytes that fread leaves alone stay visible. */
    char buf[16] = "################";
    int p[2], status;
    FILE *in, *out;

    /* 5 bytes, a pause, 3 bytes, end of file: two whole elements of 3 */
    pipe(p);
    /* The child writes 5 bytes, pauses, writes 3 more and exits, which closes its write end. */
    if (fork() == 0) {
        write(p[1], "abcde", 5);
        sleep_ms(100);
        write(p[1], "fgh", 3);
        _exit(0);
    }
    /* The parent drops its own write end; otherwise end of file would never come and fread would
       block. */
    close(p[1]);
    /* 3 × 4 = 12 bytes are asked for but only 8 arrive, across two reads, so 8 / 3 gives 2 whole
       elements. fread must keep reading after the first short read of 5. */
    CHECK_INT("fread: whole elements before end of file", fread(buf, 3, 4, HANDLE(p[0])), 2);
    CHECK("fread: the partial element is stored too", same_bytes(buf, "abcdefgh#", 9));
    /* Reaps the child. */
    wait4(-1, &status, 0, 0);
    close(p[0]);

    in = HANDLE(check_feed("xyz", 3));
    /* A zero size or count returns 0 at once and consumes nothing, as the fgetc that follows
       shows. */
    CHECK_INT("fread of size 0", fread(buf, 0, 4, in), 0);
    CHECK_INT("fread of count 0", fread(buf, 1, 0, in), 0);
    CHECK_INT("and nothing was taken", fgetc(in), 'x');
    close(fileno(in));

    in = HANDLE(check_feed("\xff", 1));
    /* The byte comes back as an unsigned char value, so 0xff stays distinct from EOF. */
    CHECK_INT("fgetc of 0xff is 255", fgetc(in), 255);
    CHECK_INT("fgetc at end of file", fgetc(in), EOF);
    close(fileno(in));

    pipe(p);
    out = HANDLE(p[1]);
    /* The argument is converted to unsigned char: 0x1e1 & 0xff = 0xe1 = 225. */
    CHECK_INT("fputc(0x1e1) gives 225", fputc(0x1e1, out), 225);
    /* Two elements of 3 take "abcdef"; the seventh byte is never written. */
    CHECK_INT("fwrite: whole elements", fwrite("abcdefg", 3, 2, out), 2);
    CHECK_INT("fwrite of size 0", fwrite("abc", 0, 2, out), 0);
    CHECK_INT("fputs: the bytes written", fputs("tail", out), 4);
    CHECK_INT("fputs of an empty text", fputs("", out), 0);
    /* No fflush comes before this close, yet the read expects all 1 + 6 + 4 = 11 bytes in the
       pipe. */
    close(p[1]);
    CHECK_INT("what reached the pipe", read(p[0], buf, sizeof buf), 11);
    CHECK("the low byte of 0x1e1, then the rest", same_bytes(buf, "\xe1" "abcdeftail", 11));

    /* failures: short counts and EOF, errno from the kernel; a buffered
       stream reports a write's failure when the buffer is written */
    CHECK_INT("fputc on a read end is buffered", fputc('a', HANDLE(p[0])), 'a');
    errno = 0;
    /* The 'a' buffered on the read end is written only now, and that write fails. */
    CHECK_INT("the flush fails", fflush(HANDLE(p[0])), EOF);
    CHECK_INT("EBADF", errno, EBADF);
    /* With no buffer, each fputc goes straight to the descriptor. */
    setvbuf(HANDLE(p[0]), 0, _IONBF, 0);
    errno = 0;
    CHECK_INT("unbuffered, fputc fails at once", fputc('a', HANDLE(p[0])), EOF);
    CHECK_INT("EBADF", errno, EBADF);
    /* From here on both p[0] and p[1] are closed, so every call below expects EBADF or a failed
       result. */
    close(p[0]);
    errno = 0;
    CHECK_INT("fgetc on a closed descriptor", fgetc(HANDLE(p[0])), EOF);
    CHECK_INT("EBADF", errno, EBADF);
    errno = 0;
    CHECK_INT("fwrite on a closed descriptor", fwrite("abc", 1, 3, HANDLE(p[1])), 0);
    CHECK_INT("EBADF", errno, EBADF);
    CHECK_INT("fputs on a closed descriptor", fputs("abc", HANDLE(p[1])), EOF);
    CHECK_INT("fread on a closed descriptor", fread(buf, 1, 3, HANDLE(p[0])), 0);
}

/* Each case feeds input, calls fgets with the given size, then checks the result pointer, the
   buffer and the next byte left in the stream. For "abcd" with size 3 there is room for 2 bytes
   plus the terminator, so "ab" is stored and 'c' comes next. A size of 1 leaves room only for the
   terminator, and sizes 0 and -1 leave the buffer untouched; none of these three consumes
   anything. */
static void lines(void)
{
    /* want null: the buffer is untouched */
    static const struct {
        const char *input;
        int size;
        const char *want;
        int null_result;
        int next;
    } cases[] = {
        { "ab\nc", 10, "ab\n", 0, 'c' },
        { "ab", 10, "ab", 1, EOF },
        { "", 10, "", 1, EOF },
        { "abcd", 3, "ab", 0, 'c' },
        { "a\n", 3, "a\n", 0, EOF },
        { "xy", 1, "", 0, 'x' },
        { "xy", 0, 0, 0, 'x' },
        { "xy", -1, 0, 0, 'x' },
    };
    unsigned int i;
    char buf[16];
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        FILE *in = HANDLE(check_feed(cases[i].input, check_len(cases[i].input)));
        char *r;
        int j;
        /* Refilled with 'Z' for each case, so the cases with no text can check that the first byte
           was never written. */
        for (j = 0; j < 16; j++)
            buf[j] = 'Z';
        r = fgets(buf, cases[i].size, in);
        CHECK(cases[i].input, r == (cases[i].null_result ? 0 : buf));
        if (cases[i].want)
            CHECK_STR(cases[i].input, buf, cases[i].want);
        else
            CHECK(cases[i].input, buf[0] == 'Z');
        CHECK_INT(cases[i].input, fgetc(in), cases[i].next);
        close(fileno(in));
    }

    buf[0] = 'Z';
    errno = 0;
    /* Descriptor 40 is expected not to be open. The check expects both a null result and an empty
       buffer. */
    CHECK("fgets on a closed descriptor", fgets(buf, 10, HANDLE(40)) == 0 && buf[0] == 0);
    CHECK_INT("EBADF", errno, EBADF);
}

/* volatile, so the main flow reads the count again after the handler has raised it. */
static volatile int alarms;
static void on_alarm(int sig)
{
    (void)sig;
    alarms++;
}

/* The reads and writes below block until a child acts at 400 ms; SIGALRM,
   whose handler does not restart calls, arrives at 100 ms. */
static void interrupt_at_100ms(void)
{
    /* The interval of zero makes the timer fire once; the value of 0 s and 100000 µs is the 100
       ms. */
    struct itimerval t = { {0, 0}, {0, 100000} };
    alarms = 0;
    /* The handler is installed before the timer is armed, so the first SIGALRM always finds it. */
    sysv_signal(SIGALRM, on_alarm);
    setitimer(ITIMER_REAL, &t, 0);
}

static void interrupted(void)
{
    char buf[16] = "";
    static char fill[4096];
    int p[2], total = 0, status = -1, r;

    pipe(p);
    /* The child writes only after 400 ms, so the parent's read is still blocked when the alarm
       comes at 100 ms. */
    if (fork() == 0) {
        sleep_ms(400);
        write(p[1], "x\nyz", 4);
        _exit(0);
    }
    interrupt_at_100ms();
    /* Planted so the check below shows errno was reset, rather than left at 77 or set to EINTR. */
    errno = 77;
    /* fgets stops at the newline, so "yz" stays unread. */
    CHECK("fgets through an interrupted read", fgets(buf, 10, HANDLE(p[0])) == buf);
    CHECK_STR("the line", buf, "x\n");
    CHECK_INT("errno is 0 after the interruption", errno, 0);
    CHECK_INT("the signal came", alarms, 1);
    wait4(-1, 0, 0, 0);
    close(p[0]);
    close(p[1]);

    /* a full pipe: the write blocks until the child drains it */
    pipe(p);
    /* Non-blocking writes fill the pipe until the kernel refuses more, and total counts what went
       in. Blocking is then restored so the later flush must wait. */
    fcntl(p[1], F_SETFL, O_NONBLOCK);
    while ((r = write(p[1], fill, sizeof fill)) > 0)
        total += r;
    fcntl(p[1], F_SETFL, 0);
    /* After 400 ms the child drains the fill plus the 10 bytes from fwrite. Its own copy of p[1]
       stays open, so it never sees end of file; the byte count ends the loop. It exits with 0 only
       if every byte came. */
    if (fork() == 0) {
        int got = 0, r;
        sleep_ms(400);
        while (got < total + 10 && (r = read(p[0], fill, sizeof fill)) > 0)
            got += r;
        _exit(got == total + 10 ? 0 : 1);
    }
    interrupt_at_100ms();
    errno = 77;
    /* 5 × 2 = 10 bytes go into the buffer; the blocking write happens in the fflush below. */
    CHECK_INT("fwrite into the buffer", fwrite("0123456789", 5, 2, HANDLE(p[1])), 2);
    CHECK_INT("its flush through an interrupted write", fflush(HANDLE(p[1])), 0);
    CHECK_INT("errno is 0 after the interruption", errno, 0);
    CHECK_INT("the signal came", alarms, 1);
    wait4(-1, &status, 0, 0);
    CHECK_INT("the reader got every byte", status, 0);
    close(p[0]);
    close(p[1]);
}

/* Wraps a variable argument list so that vprintf can be called with a va_list; returns its byte
   count. */
static int listed(const char *format, ...)
{
    va_list ap;
    int n;
    va_start(ap, format);
    n = vprintf(format, ap);
    va_end(ap);
    return n;
}

static void printing(void)
{
    int n, r;

    capture_start(1);
    /* The check expects a result of 1 and only the newline written. */
    r = puts("");
    n = capture_end();
    CHECK("puts of an empty text: the newline only", r == 1 && n == 1 && captured[0] == '\n');

    capture_start(1);
    r = puts("hi");
    r += 10 * putchar('!');
    /* Only the low byte 0x7e ('~') is written. The weights 1, 10 and 1000 keep the three results
       apart in one sum: 1 + 330 + 126000. */
    r += 1000 * putchar(0x17e);
    n = capture_end();
    CHECK_INT("puts and putchar results", r, 1 + 10 * '!' + 1000 * 0x7e);
    CHECK_STR("puts and putchar output", captured, "hi\n!~");

    capture_start(1);
    /* "12345 hello beef\n" is 17 bytes, "[z]" is 3 and "ab" is 2, so the sum is 17 + 300 + 20000 =
       20317. */
    r = printf("%d %s %x\n", 12345, "hello", 0xbeefu);
    r += 100 * fprintf(stdout, "[%c]", 'z');
    r += 10000 * listed("%s", "ab");
    n = capture_end();
    CHECK_INT("printf, fprintf and vprintf count bytes", r, 17 + 100 * 3 + 10000 * 2);
    CHECK_STR("printf, fprintf and vprintf output", captured, "12345 hello beef\n[z]ab");

    /* no length is cut: a text larger than the buffer, and one that
       crosses its end after earlier output */
    capture_start(1);
    /* Pads 5 to 60000 characters, so '5' is at index 59999 and '!' at 60000. The 60001 bytes fit
       in captured. */
    r = printf("%60000d!", 5);
    n = capture_end();
    CHECK("60001 characters are written whole", r == 60001 && n == 60001 && captured[59999] == '5' && captured[60000] == '!');

    capture_start(1);
    /* Each call writes 4001 bytes, so the second begins at index 4001, which puts its '2' at 8000. */
    r = printf("%4000d|", 1);
    r += printf("%4000d|", 2);
    n = capture_end();
    CHECK("two texts across the buffer's end", r == 8002 && n == 8002 && captured[3999] == '1' && captured[4000] == '|' &&
          captured[8000] == '2' && captured[8001] == '|');

    capture_start(1);
    r = printf("");
    r += printf("%s", "");
    n = capture_end();
    CHECK("an empty output writes nothing", r == 0 && n == 0);

    errno = 0;
    /* fprintf to descriptor 40, which is expected not to be open, fails at once. */
    CHECK_INT("printf to a closed descriptor fails", fprintf(HANDLE(40), "abc"), -1);
    CHECK_INT("EBADF", errno, EBADF);

    capture_start(2);
    /* The expected text for 2 comes after the "prog: " prefix. For 41 and 200, with a null or
       empty prefix, the expected line is "error N" alone. */
    errno = 2;
    perror("prog");
    errno = 41;
    perror(0);
    errno = 200;
    perror("");
    capture_end();
    CHECK_STR("perror: three lines on descriptor 2, the message alone without a text", captured,
              "prog: No such file or directory\nerror 41\nerror 200\n");
}

static void opening(void)
{
    char line[16];
    struct stat st;
    FILE *f;

    /* Removed first so that "w" creates the file and its mode comes from the umask: 0666 & ~022 =
       0644. */
    unlink("stdio.tmp");
    umask(022);
    f = fopen("stdio.tmp", "w");
    CHECK("fopen w", f != 0);
    CHECK_INT("a new file is 0666 less the umask", stat("stdio.tmp", &st) == 0 ? (int)(st.st_mode & 0777) : -1, 0644);
    CHECK_INT("write", fputs("one\n", f), 4);
    CHECK_INT("fflush has nothing to do", fflush(f), 0);
    CHECK_INT("fclose", fclose(f), 0);
    /* A second fclose on the same stream is expected to return EOF. */
    CHECK_INT("fclose again fails", fclose(f), EOF);
    f = fopen("stdio.tmp", "a");
    fputs("two\n", f);
    CHECK_INT("fileno is the descriptor", fclose(HANDLE(fileno(f))), 0);
    f = fopen("stdio.tmp", "r+");
    /* "ONE" replaces the first three bytes of "one\n", leaving "ONE\ntwo\n". */
    fputs("ONE", f);
    fclose(f);
    f = fopen("stdio.tmp", "rb");
    /* The 'x' is taken into the buffer; only the flush, on a descriptor opened for reading, fails.
       Reading afterwards still works. */
    fputc('x', f);
    CHECK_INT("fputc on a read-only stream: the flush fails", fflush(f), EOF);
    CHECK_STR("r+ wrote over the start", fgets(line, sizeof line, f), "ONE\n");
    CHECK_STR("a appended", fgets(line, sizeof line, f), "two\n");
    CHECK("then end of file", fgets(line, sizeof line, f) == 0);
    fclose(f);
    f = fopen("stdio.tmp", "w+");
    /* "w+" truncates, so the first read hits end of file right away, and writing still works. */
    CHECK("w+ truncates and reads", f != 0 && fgetc(f) == EOF && fputc('q', f) == 'q');
    fclose(f);
    unlink("stdio.tmp");
    /* After the unlink, "a+" creates the file again and, with umask 0, gets 0666. */
    umask(0);
    f = fopen("stdio.tmp", "a+");
    CHECK_INT("with umask 0: 0666", stat("stdio.tmp", &st) == 0 ? (int)(st.st_mode & 0777) : -1, 0666);
    fclose(f);
    unlink("stdio.tmp");

    errno = 0;
    /* A path through a directory that does not exist gives ENOENT. */
    CHECK("fopen of a missing file is null", fopen("stdio.missing/x", "r") == 0);
    CHECK_INT("ENOENT", errno, ENOENT);
}

int main(void)
{
    /* reports keep going to the log while descriptors 1 and 2 are captured */
    check_fd = dup(1);
    /* The standard streams must be the same objects that HANDLE returns for 0, 1 and 2. */
    CHECK("the standard handles", stdin == HANDLE(0) && stdout == HANDLE(1) && stderr == HANDLE(2));
    transfers();
    lines();
    /* interrupted installs a SIGALRM handler and forks, and is passed to check_in_child instead of
       being called directly. */
    check_in_child("interrupted transfers", interrupted);
    printing();
    opening();
    /* check_done's result becomes the exit status. */
    return check_done("stdio");
}
