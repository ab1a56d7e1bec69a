// The line reader of the tables: chunks into a growing buffer, and the
// bookkeeping that keeps a caller's stream at the line last handed out.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "tables/internal.h"

namespace rt {
namespace {
constexpr u32 table_chunk = 2048;

// Room for one more chunk and a terminator after the unread bytes, which
// are first moved to the front.
bool make_room(LineReader &r)
{
    u32 unread = r.end - r.start;
    if (r.start != 0)
        memmove(r.buffer, r.buffer + r.start, unread);
    r.start = 0;
    r.end = unread;
    if (unread + r.chunk + 1 <= r.capacity)
        return true;
    u32 capacity = r.capacity * 2 > unread + r.chunk + 1 ? r.capacity * 2 : unread + r.chunk + 1;
    auto *buffer = static_cast<char *>(realloc(r.buffer, capacity));
    if (buffer == nullptr)
        return false;
    r.buffer = buffer;
    r.capacity = capacity;
    return true;
}

// One read after the unread bytes: its count, 0 at the end, -1 on a failure.
// A read cut short by a signal is made again, with errno as it was.
int fill_more(LineReader &r)
{
    int saved = errno;
    for (;;) {
        int n = static_cast<int>(read(r.fd, r.buffer + r.end, r.chunk));
        if (n >= 0 || errno != EINTR)
            return n;
        errno = saved;
    }
}
}

constinit LineReader stream_reader = {-1, 0, nullptr, 0, 0, 0};

char *next_line(LineReader &r)
{
    for (;;) {
        char *line = r.buffer + r.start;
        auto *newline = static_cast<char *>(memchr(line, '\n', r.end - r.start));
        if (newline != nullptr) {
            *newline = 0;
            r.start = static_cast<u32>(newline + 1 - r.buffer);
            return line;
        }
        if (!make_room(r))
            return nullptr;
        int n = fill_more(r);
        if (n < 0)
            return nullptr;
        if (n == 0) {
            if (r.end == r.start)
                return nullptr;
            r.buffer[r.end] = 0;        // the last line has no newline
            line = r.buffer + r.start;
            r.start = r.end;
            return line;
        }
        r.end += static_cast<u32>(n);
    }
}

bool open_table(LineReader &r, const char *path)
{
    r.fd = open(path, O_RDONLY | O_CLOEXEC);
    r.chunk = table_chunk;
    r.start = r.end = 0;
    return r.fd >= 0;
}

// The buffer is kept for the next file.
void close_table(LineReader &r)
{
    if (r.fd >= 0)
        close(r.fd);
    r.fd = -1;
}

// A stream that cannot seek (a pipe, a terminal) is read one byte at a
// time, so nothing is read past a line.
void begin_stream(LineReader &r, FILE *stream)
{
    int saved = errno;
    r.fd = fileno(stream);
    r.chunk = lseek(r.fd, 0, SEEK_CUR) < 0 ? 1 : table_chunk;
    r.start = r.end = 0;
    errno = saved;
}

void end_stream(LineReader &r)
{
    int saved = errno;
    if (r.end != r.start)
        lseek(r.fd, -static_cast<off_t>(r.end - r.start), SEEK_CUR);
    errno = saved;
}
}
