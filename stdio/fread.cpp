// fread, fwrite: whole elements through the stream. A partial element at
// the end is transferred but not counted.
#include <stdio.h>
#include "stdio/internal.h"

extern "C" size_t fread(void *buffer, size_t size, size_t count, FILE *stream)
{
    if (size == 0)
        return 0;
    char *p = static_cast<char *>(buffer);
    size_t want = size * count;
    // What was read ahead comes first. Then a block as large as the buffer
    // (or any block, unbuffered) goes straight into the caller's memory;
    // a smaller one through the buffer.
    size_t got = rt::take_input(stream, p, want), left = want - got;
    rt::StreamState *s = rt::stream_state(stream);
    rt::StreamBuffer *b = s != nullptr ? s->buffer : nullptr;
    if (left != 0 && (s == nullptr || s->mode == rt::mode_none || left >= (b != nullptr ? b->size : BUFSIZ))) {
        if (s != nullptr)
            rt::before_read(s);
        got += rt::read_fully(p + got, left, stream);
    } else if (left != 0) {
        got += rt::take_line(stream, p + got, left, -1);
    }
    return got / size;
}

extern "C" size_t fwrite(const void *buffer, size_t size, size_t count, FILE *stream)
{
    if (size == 0)
        return 0;
    return rt::put_bytes(stream, static_cast<const char *>(buffer), size * count) / size;
}
