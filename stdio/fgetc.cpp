// fgetc, getc, getchar, fputc, putc, putchar: one byte, from or into the
// buffer where there is room; the general paths otherwise.
#include <stdio.h>
#include "stdio/internal.h"

extern "C" int fgetc(FILE *stream)
{
    if (rt::StreamState *s = rt::stream_state(stream)) {
        rt::StreamBuffer *b = s->buffer;
        if (b != nullptr && b->read_pos < b->read_end && (s->flags & rt::stream_pushed) == 0)
            return static_cast<unsigned char>(b->base[b->read_pos++]);
    }
    const char *p;
    if (rt::input_window(stream, p) == 0)
        return EOF;
    // Unsigned, so that a byte 0xff is 255 and never EOF.
    int c = static_cast<unsigned char>(*p);
    rt::input_taken(stream, 1);
    return c;
}

extern "C" int fputc(int ch, FILE *stream)
{
    auto c = static_cast<unsigned char>(ch);
    if (rt::StreamState *s = rt::stream_state(stream)) {
        rt::StreamBuffer *b = s->buffer;
        if (b != nullptr && b->read_end == 0 && b->pending < b->size && (c != '\n' || s->mode != rt::mode_line)) {
            b->base[b->pending++] = static_cast<char>(c);
            return c;
        }
    }
    return rt::put_bytes(stream, reinterpret_cast<const char *>(&c), 1) == 1 ? c : EOF;
}

extern "C" int getchar(void) { return fgetc(stdin); }
extern "C" int putchar(int ch) { return fputc(ch, stdout); }

// The same functions under the names the header's macros once stood for.
extern "C" [[gnu::alias("fgetc")]] int getc(FILE *stream);
extern "C" [[gnu::alias("fputc")]] int putc(int ch, FILE *stream);
