// fseek, fseeko, ftell, ftello, rewind, fgetpos, fsetpos: the descriptor's
// offset, less a byte pushed back, which a seek drops with the end of file.
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
namespace {
bool has_pushed(StreamState *s) { return s != nullptr && (s->flags & stream_pushed) != 0; }
}
}

extern "C" off_t ftello(FILE *stream)
{
    off_t at = lseek(rt::descriptor(stream), 0, SEEK_CUR);
    return at > 0 && rt::has_pushed(rt::stream_state(stream)) ? at - 1 : at;
}

extern "C" long ftell(FILE *stream)
{
    off_t at = ftello(stream);
    if (at > LONG_MAX) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<long>(at);
}

extern "C" int fseeko(FILE *stream, off_t offset, int whence)
{
    rt::StreamState *s = rt::stream_state(stream);
    // Relative to the stream's position, one byte behind the kernel's while
    // a byte is pushed back.
    if (whence == SEEK_CUR && rt::has_pushed(s))
        offset--;
    if (lseek(rt::descriptor(stream), offset, whence) == -1)
        return -1;
    if (s != nullptr)
        s->flags &= ~(rt::stream_eof | rt::stream_pushed);
    return 0;
}

extern "C" int fseek(FILE *stream, long offset, int whence) { return fseeko(stream, offset, whence); }

extern "C" void rewind(FILE *stream)
{
    fseeko(stream, 0, SEEK_SET);
    clearerr(stream);
}

extern "C" int fgetpos(FILE *stream, fpos_t *pos)
{
    off_t at = ftello(stream);
    if (at == -1)
        return -1;
    pos->__offset = at;
    return 0;
}

extern "C" int fsetpos(FILE *stream, const fpos_t *pos) { return fseeko(stream, pos->__offset, SEEK_SET); }
