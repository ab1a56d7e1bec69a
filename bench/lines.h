/* lines.h: the text the stream rows read: 64 KiB of 76-byte lines (75
   characters and the newline), written to a file of the client's own with
   write() before the loop, in every run, so that the difference of two runs
   is the reading alone. */
#ifndef LINES_H
#define LINES_H
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include "bench.h"

#define LINE_BYTES 76
#define LINE_COUNT 862     /* 65512 bytes */

static char lines_text[LINE_BYTES * LINE_COUNT];

static inline int lines_write(const char *path)
{
    unsigned long i;
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (i = 0; i < sizeof lines_text; i++)
        lines_text[i] = i % LINE_BYTES == LINE_BYTES - 1 ? '\n' : (char)('a' + i % 23);
    if (fd < 0 || write(fd, lines_text, sizeof lines_text) != (long)sizeof lines_text)
        return -1;
    return close(fd);
}

/* The file just written, opened for reading; null ends the client. */
static inline FILE *lines_open(const char *path) { return fopen(path, "r"); }

/* The end of a client: the sink, the check run's report, and its verdict
   (0 when what was counted is what was wanted). */
static inline int lines_done(int argc, const char *name, unsigned long got, unsigned long want)
{
    bench_sink = got;
    if (bench_checking(argc))
        bench_report(name, got);
    return bench_checking(argc) && got != want;
}
#endif
