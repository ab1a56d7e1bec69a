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
        const char *window;
        rt::u32 n = rt::input_window(stream, window);
        if (n == 0)
            break;
        auto *end = static_cast<const char *>(memchr(window, static_cast<unsigned char>(delim), n));
        if (end != nullptr)
            n = static_cast<rt::u32>(end - window) + 1;
        // The bytes and a terminator must fit, and the length in a ssize_t.
        if (n > SSIZE_MAX - length || !rt::make_room(line, size, length + n + 1)) {
            if (n > SSIZE_MAX - length)
                errno = EOVERFLOW;
            if (rt::StreamState *s = rt::stream_state(stream))
                s->flags |= rt::stream_error;
            return -1;
        }
        memcpy(*line + length, window, n);
        length += n;
        rt::input_taken(stream, n);
        if (end != nullptr)
            break;
    }
    // End of file (or an error) before any byte.
    if (length == 0)
        return -1;
    (*line)[length] = 0;
    return static_cast<ssize_t>(length);
}

extern "C" ssize_t getline(char **line, size_t *size, FILE *stream) { return getdelim(line, size, '\n', stream); }
