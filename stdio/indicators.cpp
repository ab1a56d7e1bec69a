// feof, ferror, clearerr, ungetc: what a stream remembers.
#include <stdio.h>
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
// read, where bytes have been read from it; where none have (or there is no
// buffer) it takes the stream's one slot, read before the buffer, and a
// further push fails until that byte is read. It ends the stream's end of
// file, as the byte is there to read again.
extern "C" int ungetc(int c, FILE *stream)
{
    rt::StreamState *s = rt::stream_state(stream);
    if (c == EOF || s == nullptr || (s->flags & rt::stream_pushed) != 0)
        return EOF;
    rt::StreamBuffer *b = s->buffer;
    // Output is written out first; the read window is then empty.
    if (b != nullptr && b->pending() != 0)
        rt::flush_output(s);
    if (b != nullptr && b->in().ptr != b->base) {
        *--b->in().ptr = static_cast<char>(c);
    } else {
        s->pushed = static_cast<unsigned char>(c);
        s->flags |= rt::stream_pushed;
    }
    s->flags &= ~rt::stream_eof;
    return static_cast<unsigned char>(c);
}
