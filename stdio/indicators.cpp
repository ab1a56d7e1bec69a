// feof, ferror, clearerr, ungetc: what a stream remembers.
#include <stdio.h>
#include <string.h>
#include "stdio/internal.h"

namespace rt {
namespace {
int flag(FILE *stream, u8 bit)
{
    StreamState *s = stream_state(stream);
    return s != nullptr && (s->flags & bit) != 0;
}
}
}

extern "C" int feof(FILE *stream) { return rt::flag(stream, rt::stream_eof); }
extern "C" int ferror(FILE *stream) { return rt::flag(stream, rt::stream_error); }

extern "C" void clearerr(FILE *stream)
{
    if (rt::StreamState *s = rt::stream_state(stream))
        s->flags &= ~(rt::stream_eof | rt::stream_error);
}

// A byte pushed back goes into the buffer just before the next byte to be
// read: where bytes have been read there is room, and at the buffer's start
// the unread bytes move up to make it, unless they fill the buffer. A
// stream without a buffer has one slot, which must be read before another
// push. It ends the stream's end of file, as the byte is there to read
// again.
extern "C" int ungetc(int c, FILE *stream)
{
    rt::StreamState *s = rt::stream_state(stream);
    if (c == EOF || s == nullptr)
        return EOF;
    if (rt::StreamBuffer *b = s->buffer) {
        // Output is written out first.
        if (b->pending() != 0) {
            rt::flush_output(s);
            rt::make_idle(b);
        }
        rt::Window &w = b->in();
        if (w.ptr == b->base) {
            if (w.end == b->base + b->size)
                return EOF;
            memmove(b->base + 1, b->base, static_cast<rt::u32>(w.end - b->base));
            w.ptr++;
            w.end++;
        }
        *--w.ptr = static_cast<char>(c);
    } else if ((s->flags & rt::stream_pushed) == 0) {
        s->pushed = static_cast<unsigned char>(c);
        s->flags |= rt::stream_pushed;
    } else {
        return EOF;
    }
    s->flags &= ~rt::stream_eof;
    return static_cast<unsigned char>(c);
}
