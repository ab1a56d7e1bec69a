// fread, fwrite: whole elements through the stream. A partial element at
// the end is transferred but not counted.
#include <stdio.h>
#include <string.h>
#include "stdio/internal.h"

extern "C" size_t fread(void *buffer, size_t size, size_t count, FILE *stream)
{
    if (size == 0)
        return 0;
    char *p = static_cast<char *>(buffer);
    size_t want = size * count, got = 0;
    while (got < want) {
        size_t left = want - got;
        rt::StreamState *s = rt::stream_state(stream);
        // With nothing read ahead, a block as large as the buffer (or any
        // block, unbuffered) goes straight into the caller's memory.
        if (s == nullptr || rt::unread_bytes(s) == 0) {
            rt::StreamBuffer *b = s != nullptr ? s->buffer : nullptr;
            if (s == nullptr || s->mode == rt::mode_none || left >= (b != nullptr ? b->size : BUFSIZ)) {
                if (s != nullptr && rt::partial_line)
                    rt::flush_partial_lines();
                if (s != nullptr)
                    rt::flush_output(s);
                got += rt::read_fully(p + got, left, stream);
                break;
            }
        }
        const char *window;
        rt::u32 n = rt::input_window(stream, window);
        if (n == 0)
            break;
        n = n < left ? n : static_cast<rt::u32>(left);
        memcpy(p + got, window, n);
        rt::input_taken(stream, n);
        got += n;
    }
    return got / size;
}

extern "C" size_t fwrite(const void *buffer, size_t size, size_t count, FILE *stream)
{
    if (size == 0)
        return 0;
    return rt::put_bytes(stream, static_cast<const char *>(buffer), size * count) / size;
}
