/* Streams over memory: fmemopen's modes on a buffer of a fixed size (what a
   flush shows in the buffer, the NUL after the bytes, writes past the size,
   reads to its end, seeks), and open_memstream's block that grows. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "check.h"

static void fixed_buffers(void)
{
    char buf[16], line[32];
    int n = 0;
    FILE *f;

    /* The buffer is filled with 'x', so any NUL seen afterwards was written by the stream. */
    memset(buf, 'x', sizeof buf);
    f = fmemopen(buf, sizeof buf, "w");
    CHECK("fmemopen w", f != 0 && fileno(f) >= 0);
    CHECK_INT("fprintf", fprintf(f, "hello %d", 42), 8);
    CHECK_INT("fflush", fflush(f), 0);
    CHECK_STR("the buffer shows the bytes and a NUL", buf, "hello 42");
    CHECK_INT("ftell", ftell(f), 8);
    fputs("!", f);
    CHECK_INT("fclose", fclose(f), 0);
    CHECK_STR("fclose shows the rest", buf, "hello 42!");

    memset(buf, 'x', sizeof buf);
    /* Only 8 of the 16 bytes belong to the stream. Of the 10 bytes written, 7 stay, byte 7 becomes
       the NUL, and byte 8 keeps its 'x'. */
    f = fmemopen(buf, 8, "w");
    fputs("0123456789", f);
    errno = 0;
    CHECK_INT("writing past the size fails at the flush", fflush(f), EOF);
    CHECK("ENOSPC and the indicator", errno == ENOSPC && ferror(f));
    CHECK("what fits is kept, its last byte giving way to a NUL", memcmp(buf, "0123456\0x", 9) == 0);
    fclose(f);

    strcpy(buf, "abcdef");
    /* Size 6, with the write ending at the last byte: there is no room for a NUL, and 'F' is not
       overwritten by one. */
    f = fmemopen(buf, 6, "r+");
    fseek(f, 2, SEEK_SET);
    fputs("CDEF", f);
    fclose(f);
    CHECK("r+ written full: no byte gives way", memcmp(buf, "abCDEF", 6) == 0);

    memset(buf, 'x', sizeof buf);
    f = fmemopen(buf, sizeof buf, "w+");
    fputs("abc", f);
    rewind(f);
    CHECK("a seek writes the pending bytes into the buffer", memcmp(buf, "abc\0x", 5) == 0);
    fclose(f);

    strcpy(buf, "abc");
    /* In mode a the position starts at the first NUL, byte 3, instead of at the start. */
    f = fmemopen(buf, 10, "a");
    fputs("de", f);
    fclose(f);
    CHECK_STR("a appends at the first NUL", buf, "abcde");

    /* 17 is the string's length without its NUL, so the stream ends right after "34". */
    f = fmemopen("hello world\n12 34", 17, "r");
    CHECK_STR("r: a line", fgets(line, sizeof line, f), "hello world\n");
    CHECK("fscanf", fscanf(f, "%d", &n) == 1 && n == 12);
    CHECK("the rest, ended by the end", fgets(line, sizeof line, f) == 0 && strcmp(line, " 34") == 0 && feof(f));
    CHECK("fseek back", fseek(f, 6, SEEK_SET) == 0 && fgetc(f) == 'w');
    /* The byte is only buffered here; the refusal shows when fflush tries to write it. */
    fputc('x', f);
    errno = 0;
    CHECK("a read-only stream refuses the write", fflush(f) == EOF && errno == EBADF);
    fclose(f);

    strcpy(buf, "0123456789");
    /* Size 11 includes the NUL after the ten digits; r+ keeps the contents and starts at byte 0. */
    f = fmemopen(buf, 11, "r+");
    CHECK_INT("r+ reads", fgetc(f), '0');
    fseek(f, 4, SEEK_SET);
    fputs("ab", f);
    fclose(f);
    CHECK_STR("and writes over the bytes", buf, "0123ab6789");

    /* With no buffer given, fmemopen gets 32 bytes of its own for w+. */
    f = fmemopen(0, 32, "w+");
    fputs("own buffer\n", f);
    rewind(f);
    CHECK_STR("a buffer of its own, read back", fgets(line, sizeof line, f), "own buffer\n");
    fclose(f);

    errno = 0;
    CHECK("size 0", fmemopen(buf, 0, "w") == 0 && errno == EINVAL);
    errno = 0;
    CHECK("an unknown mode", fmemopen(buf, sizeof buf, "x") == 0 && errno == EINVAL);
    errno = 0;
    CHECK("no buffer to read", fmemopen(0, 8, "r") == 0 && errno == EINVAL);
}

static void growing_block(void)
{
    /* block and length start with values that open_memstream must overwrite: a non-null pointer
       and 99. */
    char *block = (char *)1;
    size_t length = 99;
    int i, right = 1;
    FILE *f = open_memstream(&block, &length);
    CHECK("open_memstream", f != 0 && block != 0 && length == 0 && block[0] == 0);
    fprintf(f, "line %d\n", 1);
    CHECK_INT("fflush", fflush(f), 0);
    CHECK("the block and its length", strcmp(block, "line 1\n") == 0 && length == 7);
    for (i = 2; i <= 2000; i++)
        fprintf(f, "line %d\n", i);
    CHECK_INT("fclose", fclose(f), 0);
    CHECK_INT("the length of 2000 lines", length, 7 * 9 + 8 * 90 + 9 * 900 + 10 * 1001);
    /* No NUL may appear within the length; any zero byte clears right. */
    for (i = 0; i < (int)length; i++)
        right &= block[i] != 0;
    CHECK("the bytes, then a NUL", right && block[length] == 0 && memcmp(block + length - 10, "line 2000\n", 10) == 0);
    free(block);
    errno = 0;
    CHECK("a null place", open_memstream(0, &length) == 0 && errno == EINVAL);
}

int main(void)
{
    fixed_buffers();
    growing_block();
    return check_done("memstream");
}
