/* Buffered streams and the raw calls beside them: output in order across
   printf and write, input across fgets and read and lseek, nothing written
   twice by fork and nothing lost at exec or exit, one shared position in a
   file read by parent, child and new program, the buffering mode of
   standard output on a terminal and a pipe, setvbuf's modes, failures on
   /dev/full, large blocks, push-back after fscanf, and many streams. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

/* A file of the test's own holding text; its descriptor, at offset 0. */
static int file_with(const char *name, const char *text)
{
    int fd = open(name, O_RDWR | O_CREAT | O_TRUNC, 0644);
    write(fd, text, strlen(text));
    lseek(fd, 0, SEEK_SET);
    return fd;
}

/* What the pipe holds now, without waiting: its bytes, terminated. */
static char drained[8192];
static const char *drain(int fd)
{
    int n, got = 0, flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    while (got < (int)sizeof drained - 1 && (n = read(fd, drained + got, sizeof drained - 1 - got)) > 0)
        got += n;
    fcntl(fd, F_SETFL, flags);
    drained[got] = 0;
    return drained;
}

static void mixed_output(void)
{
    printf("one ");
    write(1, "two ", 4);
    fputs("three ", stdout);
    dprintf(1, "four ");
    putchar('5');
    exit(0);
}

static void unflushed_exit(void)
{
    printf("kept");
    exit(0);
}

static void unflushed__exit(void)
{
    printf("lost");
    _exit(0);
}

static void before_dup3(void)
{
    int p[2];
    pipe(p);
    printf("first");
    dup3(p[1], 1, O_CLOEXEC);
    printf("second");
    exit(0);
}

static void before_fork(void)
{
    pid_t pid;
    printf("once;");
    pid = fork();
    if (pid == 0) {
        printf("child;");
        exit(0);
    }
    waitpid(pid, 0, 0);
    printf("parent");
    exit(0);
}

static void order_and_exit(void)
{
    CHECK_INT("printf, write, fputs, dprintf, putchar: in order", check_capture(1, mixed_output), 0);
    CHECK_STR("the text", check_output, "one two three four 5");
    check_capture(1, unflushed_exit);
    CHECK_STR("exit writes what is pending", check_output, "kept");
    check_capture(1, unflushed__exit);
    CHECK_STR("_exit does not", check_output, "");
    check_capture(1, before_dup3);
    CHECK_STR("dup3 onto standard output writes its pending output first", check_output, "first");
    check_capture(1, before_fork);
    CHECK_STR("fork writes it first, so nothing is doubled", check_output, "once;child;parent");
}

static void input_and_raw_calls(void)
{
    char line[64], raw[64];
    int fd = file_with("lines.txt", "first\nsecond\nthird\n");
    FILE *f = fdopen(fd, "r");
    ssize_t n;
    CHECK_STR("fgets takes a line", fgets(line, sizeof line, f), "first\n");
    CHECK_INT("lseek answers the stream's place", lseek(fd, 0, SEEK_CUR), 6);
    CHECK_STR("and the next line is read from there", fgets(line, sizeof line, f), "second\n");
    n = read(fd, raw, sizeof raw);
    CHECK("read takes the bytes read ahead first", n == 6 && memcmp(raw, "third\n", 6) == 0);
    CHECK("then end of file", fgetc(f) == EOF && feof(f));
    fclose(f);

    /* a file: read gives the whole count, the buffered part first */
    fd = file_with("more.txt", "ab\ncdefgh");
    f = fdopen(fd, "r");
    fgets(line, 4, f);
    CHECK("read of more than was read ahead", read(fd, raw, sizeof raw) == 6 && memcmp(raw, "cdefgh", 6) == 0);
    fclose(f);
}

/* A file on standard input read a line at a time by this process, by a
   shell that system() starts between two lines, and by a new program at
   the end: each line once, in order. */
static void shared_position(void)
{
    char line[32];
    int fd = file_with("shared.txt", "1\n2\n3\n4\n5\n");
    int saved = dup(0), out[2], status;
    pid_t pid;
    dup2(fd, 0);
    close(fd);
    CHECK_STR("the first line here", fgets(line, sizeof line, stdin), "1\n");
    system("read x; echo \"$x\" > from-shell.txt");
    CHECK_STR("the shell took the second", fgets(line, sizeof line, stdin), "3\n");
    fd = open("from-shell.txt", O_RDONLY);
    CHECK("what it read", read(fd, line, sizeof line) == 2 && line[0] == '2');
    close(fd);
    pipe(out);
    pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        execl("/bin/sh", "sh", "-c", "read x; echo \"$x\"", (char *)0);
        _exit(127);
    }
    close(out[1]);
    waitpid(pid, &status, 0);
    CHECK("a new program reads on at the right place", read(out[0], line, sizeof line) == 2 && line[0] == '4');
    close(out[0]);
    CHECK_STR("and this one after it", fgets(line, sizeof line, stdin), "5\n");
    dup2(saved, 0);
    close(saved);
}

/* A pipe gives what one read returns: the line written so far, without
   waiting for a full buffer. */
static void pipe_reads(void)
{
    char line[16];
    int p[2];
    FILE *f;
    pipe(p);
    f = HANDLE(p[0]);
    write(p[1], "a\n", 2);
    alarm(10);
    CHECK_STR("a line from a pipe that stays open", fgets(line, sizeof line, f), "a\n");
    write(p[1], "b\n", 2);
    CHECK_STR("the next one", fgets(line, sizeof line, f), "b\n");
    alarm(0);
    close(p[0]);
    close(p[1]);
}

static int pty_master, pty_slave;

static void prompt_on_terminal(void)
{
    char answer[16];
    dup2(pty_slave, 0);
    dup2(pty_slave, 1);
    printf("name? ");
    if (fgets(answer, sizeof answer, stdin) != 0)
        printf("hello %s", answer);
    write(pty_slave, "|", 1);
    _exit(0);
}

static void full_on_pipe(void)
{
    printf("a line\n");
    sleep(1);
    exit(0);
}

static void modes(void)
{
    char seen[64];
    int n = 0, r, p[2];
    pid_t pid;
    pty_master = getpt();
    unlockpt(pty_master);
    pty_slave = open(ptsname(pty_master), O_RDWR | O_NOCTTY);
    if (pty_slave >= 0) {
        pid = fork();
        if (pid == 0)
            prompt_on_terminal();
        /* the prompt comes before the answer is read */
        while (n < 6 && (r = read(pty_master, seen + n, sizeof seen - 1 - n)) > 0)
            n += r;
        seen[n] = 0;
        CHECK_STR("on a terminal the prompt appears before the read", seen, "name? ");
        write(pty_master, "x\n", 2);
        n = 0;
        while ((n == 0 || seen[n - 1] != '|') && (r = read(pty_master, seen + n, sizeof seen - 1 - n)) > 0)
            n += r;
        seen[n] = 0;
        CHECK("and a line is written at its newline", strstr(seen, "hello x") != 0);
        waitpid(pid, 0, 0);
        close(pty_slave);
    }
    close(pty_master);

    /* on a pipe, a whole line waits for the buffer to fill or the exit */
    pipe(p);
    pid = fork();
    if (pid == 0) {
        dup2(p[1], 1);
        full_on_pipe();
    }
    close(p[1]);
    usleep(300000);
    CHECK_STR("on a pipe nothing is written before the exit", drain(p[0]), "");
    waitpid(pid, 0, 0);
    CHECK_STR("then all of it", drain(p[0]), "a line\n");
    close(p[0]);
}

static void setvbuf_modes(void)
{
    static char mine[16];
    int p[2];
    FILE *f;
    pipe(p);
    f = HANDLE(p[1]);
    CHECK_INT("_IONBF", setvbuf(f, 0, _IONBF, 0), 0);
    fputc('a', f);
    fputs("bc", f);
    CHECK_STR("unbuffered: every call writes", drain(p[0]), "abc");
    CHECK_INT("_IOLBF", setvbuf(f, 0, _IOLBF, 0), 0);
    fputs("no newline", f);
    CHECK_STR("line buffered: a partial line waits", drain(p[0]), "");
    fputs(" yet\nrest", f);
    CHECK_STR("the newline writes it", drain(p[0]), "no newline yet\nrest");
    CHECK_INT("_IOFBF with a buffer of 16 bytes", setvbuf(f, mine, _IOFBF, sizeof mine), 0);
    fputs("0123456789abcde", f);
    fputc('f', f);
    CHECK_STR("fully buffered: 16 bytes fill it", drain(p[0]), "");
    fputc('g', f);
    CHECK_STR("the 17th writes the 16", drain(p[0]), "0123456789abcdef");
    CHECK("the caller's buffer holds the 17th", mine[0] == 'g');
    setbuf(f, 0);
    CHECK_STR("setbuf(NULL) writes it and goes unbuffered", drain(p[0]), "g");
    fputc('h', f);
    CHECK_STR("unbuffered", drain(p[0]), "h");
    setlinebuf(f);
    fputs("x\ny", f);
    CHECK_STR("setlinebuf", drain(p[0]), "x\ny");
    close(p[1]);
    close(p[0]);
}

static void full_device(void)
{
    int fd = open("/dev/full", O_WRONLY);
    dup2(fd, 1);
    printf("lost");
    exit(3);
}

static void failures(void)
{
    FILE *f = fopen("/dev/full", "w");
    int status = -1;
    pid_t pid;
    CHECK("a buffered printf to /dev/full succeeds", fprintf(f, "%d", 12345) == 5 && !ferror(f));
    errno = 0;
    CHECK("fclose writes it and fails", fclose(f) == EOF && errno == ENOSPC);
    pid = fork();
    if (pid == 0)
        full_device();
    waitpid(pid, &status, 0);
    CHECK("a failed flush at exit keeps the exit status", WIFEXITED(status) && WEXITSTATUS(status) == 3);
}

/* Output to a closed standard output fails at once: nothing of it waits
   to reach the file that takes descriptor 1 next. */
static void closed_output(void)
{
    char got[8] = {0};
    check_fd = dup(1);
    fclose(stdout);
    errno = 0;
    CHECK("printf on a closed stdout fails with EBADF", printf("stale") == -1 && errno == EBADF);
    CHECK_INT("a file takes descriptor 1", open("closed.txt", O_RDWR | O_CREAT | O_TRUNC, 0644), 1);
    write(1, "new", 3);
    pread(1, got, sizeof got - 1, 0);
    CHECK_STR("it holds only what was written to it", got, "new");
}

/* ftell counts pending output where it will land: after the offset, or at
   the end of a file that appends (written first, so the offset tells). */
static void append_position(void)
{
    struct stat st;
    FILE *f = fopen("append.txt", "w");
    fputs("0123456789", f);
    CHECK_INT("ftell of a written stream", ftell(f), 10);
    CHECK("its output still pending", fstat(fileno(f), &st) == 0 && st.st_size == 0);
    fclose(f);
    f = fopen("append.txt", "a");
    fputs("xyz", f);
    CHECK_INT("ftell of an appending stream: the end of the file", ftell(f), 13);
    fclose(f);
    f = fopen("append.txt", "a+");
    CHECK_INT("a+ reads from the start", fgetc(f), '0');
    fseek(f, 0, SEEK_CUR);
    fputc('Q', f);
    CHECK_INT("a+ after a write", ftell(f), 14);
    fclose(f);
}

static void large_blocks(void)
{
    static char out[100000], in[100000];
    unsigned int i;
    FILE *f = fopen("large.bin", "w+");
    for (i = 0; i < sizeof out; i++)
        out[i] = (char)(i * 7 + i / 251);
    fputc('<', f);
    CHECK_INT("fwrite of 100000 bytes", fwrite(out, 1, sizeof out, f), sizeof out);
    fputc('>', f);
    CHECK_INT("ftell counts the pending byte", ftell(f), sizeof out + 2);
    rewind(f);
    CHECK_INT("the first byte", fgetc(f), '<');
    CHECK_INT("fread of 100000 bytes", fread(in, 1, sizeof in, f), sizeof in);
    CHECK("the same bytes", memcmp(in, out, sizeof in) == 0);
    CHECK_INT("then the last", fgetc(f), '>');
    fclose(f);
}

/* Texts are copied into a buffer a word at a time, looked at as they are
   copied. Each text ends just before an inaccessible page and starts at
   every alignment; lead bytes put it at every place in a 32-byte buffer, so
   that it fits, fills the room exactly or does not fit; its bytes take
   every value but 0, and with percent it holds a '%'. */
static char *guarded_text(int len, int percent)
{
    char *t = check_guarded(len + 1, 1);
    int i;
    for (i = 0; i < len; i++) {
        t[i] = (char)((len * 37 + i * 11) % 255 + 1);
        if (t[i] == '%')
            t[i] = (char)0xa5;
    }
    if (percent && len >= 2)
        t[len / 2 - 1] = t[len / 2] = '%';
    t[len] = 0;
    return t;
}

static int print_to(FILE *f, const char *format, ...)
{
    va_list ap;
    int n;
    va_start(ap, format);
    n = vfprintf(f, format, ap);
    va_end(ap);
    return n;
}

static void put_texts(void)
{
    static char buffer[32];
    int len;
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (len = 0; len < 40; len++)
        if (puts(guarded_text(len, 1)) == EOF)
            _exit(1);
    exit(0);
}

static void literal_texts(void)
{
    char buffer[32], got[64], want[64], *text;
    int lead, len, percent, n, tries = 0, right = 0, at = 0;
    for (percent = 0; percent < 2; percent++)
        for (lead = 0; lead < 4; lead++)
            for (len = 0; len < 40; len++) {
                FILE *f = fopen("literal.txt", "w+");
                setvbuf(f, buffer, _IOFBF, sizeof buffer);
                fwrite("....", 1, lead, f);
                text = guarded_text(len, percent);
                n = print_to(f, text);
                /* "%%" prints one '%' */
                memcpy(want, "....", lead);
                strcpy(want + lead, text);
                if (percent && len >= 2)
                    memmove(want + lead + len / 2, want + lead + len / 2 + 1, len - len / 2);
                rewind(f);
                got[fread(got, 1, sizeof got - 1, f)] = 0;
                tries++;
                right += n == (int)strlen(want + lead) && strcmp(got, want) == 0;
                fclose(f);
            }
    unlink("literal.txt");
    CHECK_INT("formats without a conversion, and with \"%%\", at every alignment", right, tries);

    CHECK_INT("puts of the same texts, '%' and all, through a 32-byte buffer", check_capture(1, put_texts), 0);
    for (len = 0, right = 1; len < 40; len++) {
        text = guarded_text(len, 1);
        right &= strncmp(check_output + at, text, len) == 0 && check_output[at + len] == '\n';
        at += len + 1;
    }
    CHECK("and each line is whole", right && check_output[at] == 0);
}

static void push_back_after_scan(void)
{
    int a = 0, b = 0;
    FILE *f = HANDLE(check_feed("12 34x", 6));
    CHECK("fscanf", fscanf(f, "%d %d", &a, &b) == 2 && a == 12 && b == 34);
    CHECK_INT("ungetc after fscanf", ungetc('y', f), 'y');
    CHECK_INT("the pushed byte", fgetc(f), 'y');
    CHECK_INT("then the one fscanf looked at", fgetc(f), 'x');
    close(fileno(f));
}

static void many_streams(void)
{
    enum { streams = 1000 };
    static FILE *f[streams];
    char name[32], line[32];
    int i, opened = 0, right = 0;
    for (i = 0; i < streams; i++) {
        snprintf(name, sizeof name, "s%d", i);
        f[i] = fopen(name, "w+");
        if (f[i] == 0)
            break;
        opened++;
        fprintf(f[i], "stream %d\n", i);
    }
    CHECK_INT("1000 streams open at once", opened, streams);
    for (i = 0; i < opened; i++) {
        char want[32];
        snprintf(want, sizeof want, "stream %d\n", i);
        rewind(f[i]);
        right += fgets(line, sizeof line, f[i]) != 0 && strcmp(line, want) == 0;
    }
    CHECK_INT("each reads back its own line", right, streams);
    for (i = 0; i < opened; i++)
        fclose(f[i]);
    for (i = 0; i < streams; i++) {
        snprintf(name, sizeof name, "s%d", i);
        unlink(name);
    }
}

int main(void)
{
    signal(SIGPIPE, SIG_IGN);
    order_and_exit();
    input_and_raw_calls();
    shared_position();
    pipe_reads();
    modes();
    setvbuf_modes();
    failures();
    large_blocks();
    append_position();
    check_in_child("closed standard output", closed_output);
    push_back_after_scan();
    literal_texts();
    many_streams();
    return check_done("buffering");
}
