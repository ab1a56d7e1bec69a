// getdelim, getline: a line of any length into the caller's allocated
// buffer, grown as it fills; one read per byte, so nothing past the
// delimiter is taken.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// Room for `need` bytes: the block doubles (128 at least). Failure leaves
// the caller's block as it was.
bool make_room(char **line, size_t *size, size_t need)
{
    if (need <= *size)
        return true;
    size_t grown = *size > 64 ? *size * 2 : 128;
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
    for (int c; (c = fgetc(stream)) != EOF;) {
        // The byte and a terminator must fit, and the length in a ssize_t.
        if (length == SSIZE_MAX || !rt::make_room(line, size, length + 2)) {
            if (length == SSIZE_MAX)
                errno = EOVERFLOW;
            if (rt::StreamState *s = rt::stream_state(stream))
                s->flags |= rt::stream_error;
            return -1;
        }
        (*line)[length++] = static_cast<char>(c);
        if (c == static_cast<unsigned char>(delim))
            break;
    }
    // End of file (or an error) before any byte.
    if (length == 0)
        return -1;
    (*line)[length] = 0;
    return static_cast<ssize_t>(length);
}

extern "C" ssize_t getline(char **line, size_t *size, FILE *stream) { return getdelim(line, size, '\n', stream); }
