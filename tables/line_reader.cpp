// The line reader of the tables: lines of any length through a stream,
// the table's own or a caller's, whose buffer and push-back it shares.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
#include "stdio/internal.h"
#include "tables/internal.h"

namespace rt {
constinit LineReader stream_reader = {nullptr, nullptr, 0};

char *next_line(LineReader &r)
{
    ssize_t n = getdelim(&r.line, &r.capacity, '\n', r.stream);
    if (n < 0)
        return nullptr;
    if (r.line[n - 1] == '\n')
        r.line[n - 1] = 0;
    return r.line;
}

bool open_table(LineReader &r, const char *path)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    r.stream = fd >= 0 ? open_stream(fd) : nullptr;
    return fd >= 0;
}

// The line buffer is kept for the next file.
void close_table(LineReader &r)
{
    if (r.stream != nullptr)
        fclose(r.stream);
    r.stream = nullptr;
}
}
