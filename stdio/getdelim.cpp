// getdelim, getline: a line of any length into the caller's allocated
// buffer, grown as it fills; taken from the stream's buffer a window at a
// time, each byte looked at once, and never past the delimiter.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// Room for `need` bytes: the block is 128 bytes first, then doubles until
// it holds them. Failure leaves the caller's block as it was.
bool make_room(char **line, size_t *size, size_t need)
{
    if (need <= *size)
        return true;
    size_t grown = *size < 128 ? 128 : *size * 2;
    while (grown < need)
        grown *= 2;
    char *p = static_cast<char *>(realloc(*line, grown));
    if (p == nullptr)
        return false;
    *line = p;
    *size = grown;
    return true;
}
}
}

extern "C" ssize_t getdelim(char **line, size_t *size, int delim, FILE *stream)
{
    if (line == nullptr || size == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (*line == nullptr)
        *size = 0;
    size_t length = 0;
    for (;;) {
        // Room for one more byte and the terminator; the length must fit
        // in a ssize_t.
        if (length + 2 > SSIZE_MAX || !rt::make_room(line, size, length + 2)) {
            if (length + 2 > SSIZE_MAX)
                errno = EOVERFLOW;
            if (rt::StreamState *s = rt::stream_state(stream))
                s->flags |= rt::stream_error;
            return -1;
        }
        size_t room = *size - length - 1;
        rt::u32 n = rt::take_line(stream, *line + length, room, delim);
        length += n;
        if (n < room || (*line)[length - 1] == static_cast<char>(delim))
            break;
    }
    // End of file (or an error) before any byte.
    if (length == 0)
        return -1;
    (*line)[length] = 0;
    return static_cast<ssize_t>(length);
}

extern "C" ssize_t getline(char **line, size_t *size, FILE *stream) { return getdelim(line, size, '\n', stream); }
