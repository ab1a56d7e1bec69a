// feof, ferror, clearerr, fflush, ungetc: the state a stream keeps. Nothing
// is ever buffered, so fflush has nothing to write; it reports an error the
// stream has seen, as a buffered stream's flush would have.
#include <errno.h>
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

extern "C" int fflush(FILE *stream)
{
    return stream != nullptr && rt::flag(stream, rt::stream_error) ? EOF : 0;
}

// One byte of push-back; the next read of the stream delivers it first. It
// ends the stream's end of file, as the byte is there to read again.
extern "C" int ungetc(int c, FILE *stream)
{
    rt::StreamState *s = rt::stream_state(stream);
    if (c == EOF || s == nullptr || (s->flags & rt::stream_pushed) != 0)
        return EOF;
    s->pushed = static_cast<unsigned char>(c);
    s->flags = (s->flags & ~rt::stream_eof) | rt::stream_pushed;
    return static_cast<unsigned char>(c);
}

// Nothing is buffered whatever the mode asks; an unknown mode is refused.
extern "C" int setvbuf(FILE *stream, char *buffer, int mode, size_t size)
{
    (void)stream;
    (void)buffer;
    (void)size;
    if (mode != _IOFBF && mode != _IOLBF && mode != _IONBF) {
        errno = EINVAL;
        return EOF;
    }
    return 0;
}
