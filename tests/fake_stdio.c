/* Streams against the scripted stand-in kernel: short transfers, interrupted
   and failing calls at chosen points, and exactly which calls are made, by
   unbuffered streams (one call per operation) and buffered ones (one call
   per buffer). */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"


/* Call i of the log was nr on descriptor fd at address at, for count bytes. */
static int was(unsigned long i, unsigned long nr, int fd, const void *at, unsigned long count)
{
    /* The bound on fake_count is tested first, so an index past the calls made is a mismatch;
       descriptor, address and count are compared as raw words, so a pointer must be the very same
       address. */
    return i < fake_count && fake_log[i].nr == nr && fake_log[i].arg[0] == (unsigned long)fd &&
           fake_log[i].arg[1] == (unsigned long)at && fake_log[i].arg[2] == count;
}

/* The number of calls nr in the log. */
static unsigned long calls_of(unsigned long nr)
{
    unsigned long i, n = 0;
    /* Stops at the smaller of fake_count and FAKE_LOG, so no entry beyond the log's size is read. */
    for (i = 0; i < fake_count && i < FAKE_LOG; i++)
        n += fake_log[i].nr == nr;
    return n;
}

static void block_transfers(void)
{
    char buf[16];
    FILE *s = HANDLE(6);

    /* Descriptor 6's stream is made unbuffered, so each transfer goes straight to the kernel with
       the caller's own buffer and the count still missing. */
    setvbuf(s, 0, _IONBF, 0);
    fake_reset();
    fake_answer(nr_read, 5);
    fake_answer(nr_read, 3);
    fake_answer(nr_read, 0);
    /* Four items of 3 bytes ask for 12; 5 arrive, so the next read is at buf + 5 for 7; 3 more
       make 8, so the last is at buf + 8 for 4 and meets end of file. 8 bytes are 2 whole items,
       and the partial third is not counted. */
    CHECK_INT("fread: 5, 3, end of file", fread(buf, 3, 4, s), 2);
    CHECK("three reads asking for 12, 7 and 4", fake_count == 3 && was(0, nr_read, 6, buf, 12) &&
          was(1, nr_read, 6, buf + 5, 7) && was(2, nr_read, 6, buf + 8, 4));

    fake_reset();
    fake_answer(nr_write, 5);
    fake_answer(nr_write, 0);
    /* 5 bytes are 1 whole item of 3; the write for the 7 left at buf + 5 takes nothing, which ends
       the transfer. */
    CHECK_INT("fwrite: 5, then nothing taken", fwrite(buf, 3, 4, s), 1);
    CHECK("two writes, the second for the rest", fake_count == 2 && was(0, nr_write, 6, buf, 12) &&
          was(1, nr_write, 6, buf + 5, 7));

    fake_reset();
    /* The interrupted write is repeated with the same address and count, and after it succeeds
       errno reads 0, not the 77 set here. */
    fake_answer(nr_write, -EINTR);
    fake_answer(nr_write, 12);
    errno = 77;
    CHECK_INT("fwrite: interrupted, then whole", fwrite(buf, 3, 4, s), 4);
    CHECK_INT("errno is 0", errno, 0);
    CHECK("the same write again", fake_count == 2 && was(1, nr_write, 6, buf, 12));

    fake_reset();
    fake_answer(nr_write, -EPIPE);
    errno = 0;
    CHECK_INT("fwrite: EPIPE", fwrite(buf, 3, 4, s), 0);
    CHECK_INT("errno is EPIPE", errno, EPIPE);
    CHECK_INT("one write", fake_count, 1);

    fake_reset();
    /* An answer of -4096 is still taken as a failure, with 4096 as errno. */
    fake_answer(nr_write, -4096);
    CHECK("fwrite: -4096 is a failure too", fwrite(buf, 3, 4, s) == 0 && errno == 4096 && fake_count == 1);

    fake_reset();
    fake_answer(nr_read, -EINTR);
    fake_answer(nr_read, -EINTR);
    fake_answer(nr_read, -EIO);
    errno = 0;
    CHECK_INT("fread: interrupted twice, then EIO", fread(buf, 1, 4, s), 0);
    CHECK("errno is the last failure's", errno == EIO && fake_count == 3);

    fake_reset();
    /* Unbuffered, fputc and fgetc each make one call of 1 byte; a write taking nothing and a read
       at end of file both give EOF. */
    fake_answer(nr_write, 0);
    CHECK_INT("fputc whose write takes nothing", fputc('a', s), EOF);
    fake_answer(nr_read, 0);
    CHECK_INT("fgetc at end of file", fgetc(s), EOF);
    CHECK("one call each", fake_count == 2 && fake_log[0].arg[2] == 1 && fake_log[1].arg[2] == 1);
}

static void line_output(void)
{
    static char text[300];
    static const char newline_text[] = "abc";

    setvbuf(stdout, 0, _IONBF, 0);
    setvbuf(HANDLE(9), 0, _IONBF, 0);
    fake_reset();
    /* The text and the newline are separate writes; a failed text still lets the newline go, but
       the result is EOF. */
    fake_answer(nr_write, -EIO);
    fake_answer(nr_write, 1);
    CHECK_INT("puts: the text fails, the newline is written, EOF", puts(newline_text), EOF);
    CHECK("the text, then the newline", fake_count == 2 && was(0, nr_write, 1, newline_text, 3) &&
          fake_log[1].arg[0] == 1 && fake_log[1].arg[2] == 1 && *(const char *)fake_log[1].arg[1] == '\n');

    fake_reset();
    fake_answer(nr_write, 3);
    fake_answer(nr_write, -EIO);
    CHECK_INT("puts: the newline fails", puts(newline_text), EOF);
    CHECK_INT("two writes", fake_count, 2);

    fake_reset();
    /* The 3-byte text goes as 2 bytes, then its last byte from newline_text + 2, then the newline;
       success is the result 1. */
    fake_answer(nr_write, 2);
    fake_answer(nr_write, 1);
    fake_answer(nr_write, 1);
    CHECK_INT("puts: the text in two parts", puts(newline_text), 1);
    CHECK("the rest of the text, then the newline", fake_count == 3 && was(1, nr_write, 1, newline_text + 2, 1));

    fake_reset();
    /* %300d is one write of 300; after 100 are taken the next write starts 100 bytes further for
       the 200 left, and its EIO makes printf return -1. */
    fake_answer(nr_write, 100);
    fake_answer(nr_write, -EIO);
    errno = 0;
    CHECK_INT("printf: 100 of 300, then a failure", printf("%300d", 1), -1);
    CHECK_INT("the kernel's errno", errno, EIO);
    CHECK("the second write is the rest", fake_count == 2 && fake_log[0].arg[2] == 300 &&
          fake_log[1].arg[1] == fake_log[0].arg[1] + 100 && fake_log[1].arg[2] == 200);

    fake_reset();
    fake_answer(nr_write, -EINTR);
    fake_answer(nr_write, 300);
    errno = 77;
    /* text is static and so empty; %300s pads it to 300 bytes, written whole again from the same
       address after the interruption. */
    CHECK_INT("fprintf: interrupted, then whole", fprintf(HANDLE(9), "%300s", text), 300);
    CHECK("errno 0, the same write again", errno == 0 && fake_count == 2 && fake_log[1].arg[0] == 9 &&
          fake_log[1].arg[1] == fake_log[0].arg[1] && fake_log[1].arg[2] == 300);

    fake_reset();
    CHECK_INT("printf of an empty format", printf(""), 0);
    CHECK_INT("no kernel call", fake_count, 0);
}

static void line_input(void)
{
    char buf[10];
    int p[2];
    pipe(p);
    write(p[1], "x\ny", 3);

    /* the first read is interrupted; the next one reaches the real pipe and
       takes all it holds */
    fake_reset();
    fake_answer(nr_read, -EINTR);
    errno = 77;
    CHECK("fgets: interrupted, then x and newline", fgets(buf, 10, HANDLE(p[0])) == buf);
    CHECK_STR("the line", buf, "x\n");
    /* The stream's first call is fstat; other calls may come before the two reads, which both ask
       for 4096 at the same buffer address, the stream's own buffer. */
    CHECK("errno 0, the same read again", errno == 0 && fake_count >= 3 && fake_log[0].nr == nr_fstat &&
          calls_of(nr_read) == 2 && was(fake_count - 2, nr_read, p[0], (const void *)fake_log[fake_count - 1].arg[1], 4096) &&
          was(fake_count - 1, nr_read, p[0], (const void *)fake_log[fake_count - 1].arg[1], 4096));
    fake_reset();
    /* The y came in with the read that took all three bytes. */
    CHECK_INT("the rest from the buffer", fgetc(HANDLE(p[0])), 'y');
    CHECK_INT("no call", fake_count, 0);

    /* No reset here: the buffer is empty, so this EIO answers the next read; fgets returns null
       with buf empty and the error indicator set. */
    fake_answer(nr_read, -EIO);
    CHECK("fgets: EIO", fgets(buf, 10, HANDLE(p[0])) == 0);
    CHECK("an empty line", buf[0] == 0 && errno == EIO && ferror(HANDLE(p[0])));
    close(p[0]);
    close(p[1]);
}

/* A buffered stream on a pipe: output waits for the buffer to fill or a
   flush, and a flush writes it in one call, or continues after a short
   one; a failure drops the output and sets the indicator. */
static void buffered_output(void)
{
    int p[2], i;
    FILE *f;
    pipe(p);
    f = HANDLE(p[1]);
    fake_reset();
    for (i = 0; i < 100; i++)
        fputc('a' + i % 26, f);
    fputs("tail", f);
    fprintf(f, "%d", 12345);
    /* 100 letters, 4 of tail and 5 digits leave 109 bytes pending and no write yet. */
    CHECK("nothing written yet", calls_of(nr_write) == 0 && fake_log[0].nr == nr_fstat);
    fake_reset();
    /* Only the first write is scripted, taking 40; the flush goes on 40 bytes further for the 69
       left, and fflush giving 0 means that write took them all. */
    fake_answer(nr_write, 40);
    CHECK_INT("fflush", fflush(f), 0);
    CHECK("a write of 109, then of the 69 left", fake_count == 2 && fake_log[0].arg[2] == 109 &&
          fake_log[1].arg[1] == fake_log[0].arg[1] + 40 && fake_log[1].arg[2] == 69);
    fake_reset();
    CHECK_INT("fflush with nothing pending", fflush(f), 0);
    CHECK_INT("makes no call", fake_count, 0);

    /* The failed flush discards the 4 pending bytes, which is why the next flush finds nothing to
       write. */
    fputs("lost", f);
    fake_answer(nr_write, -EIO);
    errno = 0;
    CHECK_INT("a failing flush", fflush(f), EOF);
    CHECK("EIO and the indicator", errno == EIO && ferror(f));
    fake_reset();
    CHECK("the output was dropped", fflush(f) == 0 && fake_count == 0);
    close(p[0]);
    close(p[1]);
}

static void opening(void)
{
    fake_reset();
    /* The flags are O_LARGEFILE alone for r, and O_RDWR, O_CREAT, O_APPEND and O_LARGEFILE for a+;
       0666 goes as the third word in both cases, with or without O_CREAT. */
    fake_answer(nr_open, 4);
    CHECK("fopen: the handle is the descriptor plus one", fopen("f", "r") == HANDLE(4));
    fake_answer(nr_open, -EACCES);
    errno = 0;
    CHECK("a refused open gives null", fopen("f", "a+") == 0 && errno == EACCES);
    CHECK("the creation mode is always passed", fake_count == 2 &&
          fake_log[0].arg[1] == O_LARGEFILE && fake_log[0].arg[2] == 0666 &&
          fake_log[1].arg[1] == (O_RDWR | O_CREAT | O_APPEND | O_LARGEFILE) && fake_log[1].arg[2] == 0666);
}

int main(void)
{
    opening();
    block_transfers();
    line_output();
    line_input();
    buffered_output();
    fake_reset();
    return check_done("fake_stdio");
}
