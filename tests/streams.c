/* What streams report and remember against the real kernel: failures on
   /dev/full, a closed descriptor and a pipe without a reader; end of file;
   indicators cleared with a reused descriptor number; push-back;
   getline and getdelim; fscanf stopping at the first byte it
   does not use; positions; fdopen; temporary files; descriptor printing. */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"

/* Every output function on a stream whose writes fail with `err`.
   Unbuffered: EOF, a short count or -1 at once. Buffered: the output is
   taken, and fflush fails. Either way the kernel's errno and the error
   indicator, which stays until clearerr; a flush with nothing to write
   then succeeds. A descriptor that is not open gets no buffer: its calls
   fail at once in either mode. */
static void failing_output(const char *name, FILE *f, int err)
{
    /* Each output function runs twice: first with the stream unbuffered, then fully buffered. */
    static const char *const what[] = { "fputc", "fputs", "fwrite", "fprintf" };
    unsigned int i, buffered;
    for (buffered = 0; buffered < 2; buffered++) {
        /* A null buffer with size 0 lets setvbuf choose for itself. */
        setvbuf(f, 0, buffered ? _IOFBF : _IONBF, 0);
        for (i = 0; i < COUNT(what); i++) {
            int failed = 0;
            /* Indicators and errno are reset before every call, so each check sees only that one
               call. */
            clearerr(f);
            errno = 0;
            switch (i) {
            case 0: failed = fputc('x', f) == EOF; break;
            case 1: failed = fputs("text", f) == EOF; break;
            /* Asks for 3 elements of 2 bytes; a failure returns 0. */
            case 2: failed = fwrite("abcdef", 2, 3, f) == 0; break;
            default: failed = fprintf(f, "%d", 42) == -1; break;
            }
            /* In buffered mode, except for EBADF, success means the call itself was accepted with
               no errno and no error, and only the following fflush returned EOF. */
            if (buffered && err != EBADF)
                failed = !failed && errno == 0 && !ferror(f) && fflush(f) == EOF;
            CHECK(what[i], failed);
            CHECK_INT(name, errno, err);
            /* The error indicator is set, the end-of-file indicator is not, and the buffer holds
               nothing more to write. */
            CHECK(name, ferror(f) && !feof(f) && fflush(f) == 0);
            clearerr(f);
            CHECK(name, !ferror(f));
        }
    }
}

static void failures(void)
{
    /* Every write to /dev/full fails with ENOSPC. */
    int p[2], fd = open("/dev/full", O_WRONLY);
    FILE *full = fdopen(fd, "w");
    failing_output("/dev/full", full, ENOSPC);
    /* standard output on /dev/full */
    {
        /* Keeps the real standard output, then points descriptor 1 at /dev/full. */
        int saved = dup(1);
        dup2(fd, 1);
        errno = 0;
        /* puts returns 1 and printf returns 2 for "x\n" because the text only went into the
           buffer; the failure shows up at fflush. */
        CHECK_INT("puts on /dev/full: buffered", puts("x"), 1);
        CHECK_INT("printf on /dev/full: buffered", printf("%s\n", "x"), 2);
        CHECK("no error yet", errno == 0 && !ferror(stdout));
        CHECK_INT("fflush(stdout)", fflush(stdout), EOF);
        CHECK("ENOSPC, the indicator", errno == ENOSPC && ferror(stdout));
        /* After the failed flush, stdout still takes output into its buffer. */
        CHECK_INT("putchar on /dev/full", putchar('x'), 'x');
        dup2(saved, 1);
        close(saved);
        CHECK("dup2 onto a descriptor clears its indicators", !ferror(stdout));
    }
    fclose(full);

    pipe(p);
    close(p[0]);
    /* Ignoring SIGPIPE makes a write with no reader fail with EPIPE, so the process is not killed. */
    signal(SIGPIPE, SIG_IGN);
    failing_output("a pipe without a reader", HANDLE(p[1]), EPIPE);
    close(p[1]);
    /* p[1] is now closed, so this run takes the EBADF branch. */
    failing_output("a closed descriptor", HANDLE(p[1]), EBADF);

    /* For descriptor 5000 no error indicator is expected, yet fputc still fails with EBADF. */
    CHECK_INT("no indicators past the bound", ferror(HANDLE(5000)), 0);
    errno = 0;
    CHECK("but the result still fails", fputc('x', HANDLE(5000)) == EOF && errno == EBADF);
    CHECK("fflush(NULL)", fflush(0) == 0);
}

/* End of file is recorded but does not stop the next read from asking. */
static void end_of_file(void)
{
    char buf[8];
    /* The byte is written through the descriptor and the offset is rewound. The stream reads from
       that same open file, so it starts at 'a'. */
    int fd = open("eof.txt", O_RDWR | O_CREAT | O_TRUNC, 0644), more;
    FILE *f = fdopen(fd, "r+");
    write(fd, "a", 1);
    lseek(fd, 0, SEEK_SET);
    CHECK_INT("the last byte", fgetc(f), 'a');
    CHECK("no end of file yet", !feof(f));
    CHECK_INT("then EOF", fgetc(f), EOF);
    CHECK("feof after the last read", feof(f) && !ferror(f));
    /* A second descriptor appends "bc". The next fgetc asks the kernel again despite the
       end-of-file indicator and gets 'b'. */
    more = open("eof.txt", O_WRONLY | O_APPEND);
    write(more, "bc", 2);
    close(more);
    CHECK_INT("a growing file delivers more after end of file", fgetc(f), 'b');
    CHECK("the indicator stays until cleared", feof(f));
    /* Only 'c' is left, so 4 requested gives 1. */
    CHECK_INT("fread at the end: a short count", fread(buf, 1, 4, f), 1);
    clearerr(f);
    CHECK("clearerr", !feof(f) && !ferror(f));
    fclose(f);

    /* a closed descriptor's number reused starts clean */
    f = HANDLE(check_feed("", 0));
    fgetc(f);
    CHECK("end of file on a pipe", feof(f));
    close(fileno(f));
    /* open returns the lowest free number, which is the one just closed. The same stream comes
       back with its indicators cleared. */
    fd = open("eof.txt", O_RDONLY);
    CHECK("the same number again", HANDLE(fd) == f && !feof(f) && !ferror(f));
    fgetc(HANDLE(99));
    CHECK("a failure on a closed descriptor", ferror(HANDLE(99)));
    /* The comma makes descriptor 99 valid with dup2 only after fopen succeeds; its error indicator
       is then expected to be clear. */
    CHECK("fopen on that number starts clean", fopen("eof.txt", "r") != 0 && (dup2(fd, 99), !ferror(HANDLE(99))));
    close(99);
    close(fd);
}

/* One byte of push-back, seen by every input function, dropped by a seek. */
static void push_back(void)
{
    char buf[16];
    int fd = open("push.txt", O_RDWR | O_CREAT | O_TRUNC, 0644);
    FILE *f = fdopen(fd, "r+");
    write(fd, "xyz\n", 4);
    lseek(fd, 0, SEEK_SET);
    CHECK_INT("fgetc", fgetc(f), 'x');
    /* After 'x' the position is 1; the pushed byte moves it back to 0, as ftell shows. */
    CHECK_INT("ungetc gives back its byte", ungetc('q', f), 'q');
    CHECK_INT("ftell counts it", ftell(f), 0);
    CHECK_INT("a second push-back at the buffer's start takes the slot", ungetc('r', f), 'r');
    CHECK_INT("a third waits for the slot to be read", ungetc('s', f), EOF);
    /* The last byte pushed comes out first: 'r', then 'q', then "yz\n" from the file. */
    CHECK("fgets sees them, the last first", fgets(buf, sizeof buf, f) == buf && strcmp(buf, "rqyz\n") == 0);
    /* EOF is refused and nothing is pushed, so the stream is still at end of file. */
    CHECK_INT("ungetc of EOF", ungetc(EOF, f), EOF);
    CHECK_INT("end of file", fgetc(f), EOF);
    /* 0x1ff is converted to unsigned char, so 0xff is pushed and returned. */
    CHECK_INT("ungetc of 0xff after the end", ungetc(0x1ff, f), 0xff);
    CHECK("clears the end of file", !feof(f));
    /* fread gets the pushed byte, then end of file: 1 of 4. */
    CHECK("fread sees it first", fread(buf, 1, 4, f) == 1 && (unsigned char)buf[0] == 0xff);
    ungetc('a', f);
    CHECK_INT("fseek drops it", fseek(f, 1, SEEK_SET), 0);
    CHECK_INT("and reads from the place", fgetc(f), 'y');
    ungetc('b', f);
    /* After 'y' the stream is at 2, and the push-back of 'b' makes it 1, so SEEK_CUR + 1 lands on
       2, which is 'z'. */
    CHECK_INT("SEEK_CUR is from the stream's place", fseek(f, 1, SEEK_CUR), 0);
    CHECK_INT("one past the pushed-back byte's place", fgetc(f), 'z');
    fclose(f);
}

static void lines(void)
{
    static char long_line[100001];
    char *line = 0;
    size_t size = 0;
    FILE *f;
    int fd;
    /* 100000 'a' bytes with a newline at index 50000; the final NUL is never written to the file. */
    memset(long_line, 'a', sizeof long_line - 1);
    long_line[50000] = '\n';
    fd = open("lines.txt", O_RDWR | O_CREAT | O_TRUNC, 0644);
    write(fd, "one\n\ntwo", 8);
    write(fd, long_line, sizeof long_line - 1);
    lseek(fd, 0, SEEK_SET);
    f = HANDLE(fd);
    /* A null line with size 0 makes getline allocate; the size must hold "one\n" plus its
       terminator. */
    CHECK("getline allocates", getline(&line, &size, f) == 4 && strcmp(line, "one\n") == 0 && size >= 5);
    CHECK("an empty line", getline(&line, &size, f) == 1 && strcmp(line, "\n") == 0);
    /* "two" from the first write joins the 50000 'a's and the newline of long_line: 3 + 50000 + 1
       = 50004. */
    CHECK_INT("a line of 50004 bytes", getline(&line, &size, f), 50004);
    CHECK("whole", strncmp(line, "two", 3) == 0 && line[50002] == 'a' && line[50003] == '\n' && line[50004] == 0);
    /* The remaining bytes 50001 to 99999 of long_line are 49999 'a's with no newline after them. */
    CHECK_INT("the last line without a newline", getline(&line, &size, f), 49999);
    CHECK("and its terminator", line[49998] == 'a' && line[49999] == 0 && size >= 50000);
    CHECK_INT("end of file", getline(&line, &size, f), -1);
    CHECK("feof", feof(f));
    close(fd);
    free(line);

    /* Delimiter ':' splits "a:b::c" into "a:", "b:", ":" and a last "c" that ends at end of file. */
    f = HANDLE(check_feed("a:b::c", 6));
    /* The pointer is reset after free; a null pointer makes getdelim allocate whatever the stale
       size says. */
    line = 0;
    CHECK("getdelim", getdelim(&line, &size, ':', f) == 2 && strcmp(line, "a:") == 0);
    CHECK("getdelim", getdelim(&line, &size, ':', f) == 2 && strcmp(line, "b:") == 0);
    CHECK("getdelim", getdelim(&line, &size, ':', f) == 1 && strcmp(line, ":") == 0);
    CHECK("getdelim", getdelim(&line, &size, ':', f) == 1 && strcmp(line, "c") == 0);
    close(fileno(f));
    free(line);
    errno = 0;
    /* A null pointer argument is rejected with EINVAL before anything is read from stdin. */
    CHECK("a null line", getline(0, &size, stdin) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("a null size", getline(&line, 0, stdin) == -1 && errno == EINVAL);
}

/* fscanf takes what its format asks for and leaves the next byte unread. */
static void scanning(void)
{
    int a = 0, n = 0;
    char word[8], rest[16];
    unsigned long long big = 0;
    /* 18 bytes, counting the NUL byte and the 'x' after it. */
    FILE *f = HANDLE(check_feed("12 abc 0x1fz-7;9\0x", 18));
    /* %n does not count toward the result, so 2 comes back. n is 6: "12", a space, "abc". A width
       of 7 leaves room for the terminator in word[8]. */
    CHECK_INT("%d %s", fscanf(f, "%d %7s%n", &a, word, &n), 2);
    CHECK("the values and the count", a == 12 && strcmp(word, "abc") == 0 && n == 6);
    CHECK_INT("the byte after the field stays", fgetc(f), ' ');
    /* Skips the space, accepts the 0x prefix and reads 1f = 31, stopping at 'z'. */
    CHECK_INT("a prefix and digits", fscanf(f, "%llx", &big), 1);
    CHECK("0x1f", big == 0x1f);
    CHECK_INT("z is not a digit: left", fgetc(f), 'z');
    CHECK("a signed field, then a literal", fscanf(f, "%d;", &a) == 1 && a == -7);
    CHECK("a set, up to the NUL byte", fscanf(f, "%[0-9]", rest) == 1 && strcmp(rest, "9") == 0);
    CHECK("a NUL byte is input like any other", fscanf(f, "%c%c", rest, rest + 1) == 2 && rest[0] == 0 && rest[1] == 'x');
    CHECK_INT("end of input before a conversion", fscanf(f, "%d", &a), EOF);
    CHECK("feof", feof(f));
    close(fileno(f));

    f = HANDLE(check_feed("0x", 2));
    /* "0x" with no hex digit after it is expected to convert to 0 and count as 1. */
    CHECK("a lone prefix converts to 0", fscanf(f, "%i", &a) == 1 && a == 0);
    close(fileno(f));
    f = HANDLE(check_feed("5 x", 3));
    CHECK_INT("a mismatch", fscanf(f, "%d %d", &a, &n), 1);
    CHECK_INT("leaves the mismatching byte", fgetc(f), 'x');
    close(fileno(f));
    f = HANDLE(check_feed("0x7", 3));
    /* A width of 1 takes only the '0', so 'x' is the next byte. */
    CHECK("a width inside the prefix", fscanf(f, "%1x", &a) == 1 && a == 0 && fgetc(f) == 'x');
    close(fileno(f));
    {
        int saved = dup(0);
        FILE *in = HANDLE(check_feed("31 rest", 7));
        /* The fed descriptor is moved onto 0, so stdin reads "31 rest". Octal 31 is 3 × 8 + 1 =
           25. */
        dup2(fileno(in), 0);
        close(fileno(in));
        CHECK("scanf on standard input", scanf("%o", &a) == 1 && a == 25 && fgetc(stdin) == ' ');
        dup2(saved, 0);
        close(saved);
    }
}

static void positions(void)
{
    fpos_t at;
    int p[2], fd = open("pos.txt", O_RDWR | O_CREAT | O_TRUNC, 0644);
    FILE *f = fdopen(fd, "w+");
    fputs("0123456789", f);
    /* The 10 bytes are counted even while they sit in the buffer. */
    CHECK_INT("ftell", ftell(f), 10);
    CHECK("ftello", ftello(f) == 10);
    /* Offset 10 - 3 = 7 holds '7'; fgetpos then records offset 8. */
    CHECK("fseek from the end", fseek(f, -3, SEEK_END) == 0 && fgetc(f) == '7');
    CHECK("fgetpos", fgetpos(f, &at) == 0);
    /* These read '8', '9' and then end of file. */
    fgetc(f);
    fgetc(f);
    fgetc(f);
    CHECK("at the end", fgetc(f) == EOF && feof(f));
    CHECK("fsetpos goes back and clears the end", fsetpos(f, &at) == 0 && !feof(f) && fgetc(f) == '8');
    /* Indicators are set on another stream, one for an unopened descriptor, just before rewind;
       the check expects f's own indicators clear. */
    fgetc(HANDLE(77));
    fputc('x', HANDLE(77));
    rewind(f);
    CHECK("rewind", ftell(f) == 0 && !feof(f) && !ferror(f) && fgetc(f) == '0');
    CHECK("fseeko", fseeko(f, (off_t)5, SEEK_SET) == 0 && fgetc(f) == '5');
    fclose(f);
    pipe(p);
    errno = 0;
    /* A pipe cannot seek, so both calls fail with ESPIPE. */
    CHECK("ftell on a pipe", ftell(HANDLE(p[0])) == -1 && errno == ESPIPE);
    errno = 0;
    CHECK("fseek on a pipe", fseek(HANDLE(p[0]), 0, SEEK_SET) == -1 && errno == ESPIPE);
    close(p[0]);
    close(p[1]);
}

static void opening(void)
{
    int fd = open("open.txt", O_RDONLY | O_CREAT | O_TRUNC, 0644), rw;
    errno = 0;
    /* The mode must agree with how the descriptor was opened: "w" on a read-only descriptor gives
       EINVAL. */
    CHECK("fdopen for writing a read-only descriptor", fdopen(fd, "w") == 0 && errno == EINVAL);
    CHECK("for reading it", fdopen(fd, "r") == HANDLE(fd));
    close(fd);
    errno = 0;
    CHECK("a closed descriptor", fdopen(fd, "r") == 0 && errno == EBADF);
    rw = open("open.txt", O_RDWR);
    /* "a" on a read-write descriptor sets O_APPEND on the descriptor itself, as fcntl shows. */
    CHECK("\"a\" on a read-write descriptor", fdopen(rw, "a") == HANDLE(rw));
    CHECK("sets its append flag", (fcntl(rw, F_GETFL) & O_APPEND) != 0);
    close(rw);
    CHECK("setvbuf: every mode", setvbuf(stdout, 0, _IONBF, 0) == 0 && setvbuf(stdout, 0, _IOLBF, 0) == 0 &&
          setvbuf(stdout, 0, _IOFBF, 4096) == 0);
    errno = 0;
    /* A mode of 7 is none of the three, so setvbuf fails with EINVAL. */
    CHECK("setvbuf: an unknown mode", setvbuf(stdout, 0, 7, 0) != 0 && errno == EINVAL);
}

/* The place a descriptor's file was opened at, from /proc. */
static int opened_in(int fd, const char *dir)
{
    char link[64], target[4096];
    ssize_t n;
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    /* readlink does not terminate the text, so one byte is kept free and a NUL is added below. A
       failed readlink gives 0. */
    n = readlink(link, target, sizeof target - 1);
    if (n < 0)
        return 0;
    target[n] = 0;
    /* True only if the target starts with dir and carries the " (deleted)" mark that the kernel
       adds for an unlinked file. */
    return strncmp(target, dir, strlen(dir)) == 0 && strstr(target, " (deleted)") != 0;
}

static void temporary(void)
{
    char name[32], dir[32], here[4096];
    struct stat st;
    FILE *f;
    int fd;
    strcpy(name, "fileXXXXXX");
    fd = mkstemp(name);
    /* The prefix must survive and the six X's must be replaced. */
    CHECK("mkstemp", fd >= 0 && strncmp(name, "file", 4) == 0 && strcmp(name + 4, "XXXXXX") != 0);
    CHECK("mode 0600, a new empty file", fstat(fd, &st) == 0 && (st.st_mode & 0777) == 0600 && st.st_size == 0);
    close(fd);
    unlink(name);
    strcpy(name, "fileXXXXXY");
    errno = 0;
    /* The name must end in six X's; otherwise the call fails with EINVAL and the name is left as
       it was. */
    CHECK("no XXXXXX at the end", mkstemp(name) == -1 && errno == EINVAL && strcmp(name, "fileXXXXXY") == 0);
    strcpy(name, "XXXXX");
    errno = 0;
    CHECK("too short", mkstemp(name) == -1 && errno == EINVAL);
    strcpy(name, "cloXXXXXX");
    fd = mkostemp(name, O_CLOEXEC);
    CHECK("mkostemp with O_CLOEXEC", fd >= 0 && (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0);
    close(fd);
    unlink(name);
    strcpy(dir, "dirXXXXXX");
    CHECK("mkdtemp", mkdtemp(dir) == dir && stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700);
    rmdir(dir);
    strcpy(name, "nameXXXXXX");
    errno = 0;
    CHECK("mktemp: a name no file has", mktemp(name) == name && strncmp(name, "name", 4) == 0 &&
          strcmp(name + 4, "XXXXXX") != 0 && lstat(name, &st) == -1 && errno == ENOENT);
    strcpy(name, "nameXXXXXY");
    errno = 0;
    /* When mktemp fails, the name is emptied and errno says why. */
    CHECK("mktemp without XXXXXX: emptied", mktemp(name) == name && name[0] == 0 && errno == EINVAL);
    fd = creat("plain", 0600);
    close(fd);
    strcpy(name, "plain/XXXXXX");
    errno = 0;
    /* "plain" is a regular file, so the directory part fails with ENOTDIR. */
    CHECK("mktemp under a file: emptied", mktemp(name) == name && name[0] == 0 && errno == ENOTDIR);
    unlink("plain");

    getcwd(here, sizeof here);
    /* TMPDIR points at the working directory, so tmpfile creates its file there. */
    setenv("TMPDIR", here, 1);
    f = tmpfile();
    CHECK("tmpfile", f != 0 && fputs("kept", f) == 4 && fseek(f, 0, SEEK_SET) == 0 && fgetc(f) == 'k');
    CHECK("in $TMPDIR, already unlinked", f != 0 && opened_in(fileno(f), here));
    /* The file has no link left (st_nlink 0) but stays readable and writable through the stream. */
    CHECK("read-write, mode 0600", f != 0 && fstat(fileno(f), &st) == 0 && (st.st_mode & 0777) == 0600 && st.st_nlink == 0);
    fclose(f);
    unsetenv("TMPDIR");
    f = tmpfile();
    CHECK("in /tmp by default", f != 0 && opened_in(fileno(f), "/tmp/"));
    fclose(f);
}

static void descriptor_printing(void)
{
    int p[2];
    char buf[32];
    ssize_t n;
    pipe(p);
    /* "x=5\n" is 4 bytes. */
    CHECK_INT("dprintf", dprintf(p[1], "%s=%d\n", "x", 5), 4);
    n = read(p[0], buf, sizeof buf);
    CHECK("what it wrote", n == 4 && memcmp(buf, "x=5\n", 4) == 0);
    close(p[0]);
    close(p[1]);
    errno = 0;
    CHECK("dprintf to a closed descriptor", dprintf(p[1], "x") == -1 && errno == EBADF);
    {
        int null = open("/dev/null", O_WRONLY);
        errno = 0;
        /* Each field is INT_MAX wide, so the total count cannot fit in an int and fprintf returns
           -1 with EOVERFLOW; /dev/null discards anything written. */
        CHECK("fprintf past INT_MAX", fprintf(HANDLE(null), "%2147483647d%2147483647dXYZ", 1, 2) == -1 && errno == EOVERFLOW);
        close(null);
    }
}

int main(void)
{
    /* SIGALRM's default action ends the process after 60 s, so a blocked check cannot hang the
       run. */
    alarm(60);
    failures();
    end_of_file();
    push_back();
    lines();
    scanning();
    positions();
    opening();
    temporary();
    descriptor_printing();
    return check_done("streams");
}
