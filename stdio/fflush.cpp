// fflush, fclose, setvbuf, setbuf, setlinebuf, fileno: writing a stream
// out, closing it, choosing its buffering.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
#include "stdio/internal.h"

// A stream's pending output is written and what it read ahead goes back
// where the descriptor can seek; null: every stream's output.
extern "C" int fflush(FILE *stream)
{
    if (stream == nullptr) {
        bool written = true;
        rt::each_buffered([&](rt::StreamState *s, rt::u32 fd) {
            written &= rt::flush_output(s);
            if (s->flags & rt::stream_memory)
                rt::memory_publish(static_cast<int>(fd));
        });
        return written ? 0 : EOF;
    }
    rt::StreamState *s = rt::stream_state(stream);
    if (s == nullptr)
        return 0;
    bool written = rt::sync_stream(s);
    if (s->flags & rt::stream_memory)
        rt::memory_publish(rt::descriptor(stream));
    return written ? 0 : EOF;
}

// Written out, then closed: EOF when either failed. The descriptor is
// closed whatever the writing gave.
extern "C" int fclose(FILE *stream)
{
    int fd = rt::descriptor(stream);
    bool written = fflush(stream) == 0;
    rt::discard_stream(fd);
    int saved = errno;
    if (close(fd) != 0)
        return EOF;
    if (written)
        return 0;
    errno = saved;
    return EOF;
}

// The stream is written out and starts again with the mode asked for and
// the caller's buffer, when one is given for a buffered mode.
extern "C" int setvbuf(FILE *stream, char *buffer, int mode, size_t size)
{
    rt::StreamState *s = rt::stream_state(stream);
    if ((mode != _IOFBF && mode != _IOLBF && mode != _IONBF) || (s == nullptr && mode != _IONBF)) {
        errno = EINVAL;
        return EOF;
    }
    // A memory stream keeps its buffer: its bytes reach the caller through it.
    if (s == nullptr || (s->flags & rt::stream_memory))
        return 0;
    rt::sync_stream(s);
    rt::free_buffer(s);
    static_assert(rt::mode_full == _IOFBF + 1 && rt::mode_line == _IOLBF + 1 && rt::mode_none == _IONBF + 1);
    s->mode = static_cast<rt::u8>(mode + 1);
    if (buffer != nullptr && size != 0 && mode != _IONBF) {
        auto *b = static_cast<rt::StreamBuffer *>(malloc(sizeof(rt::StreamBuffer)));
        if (b == nullptr)
            return EOF;
        *b = {buffer, static_cast<rt::u32>(size), rt::descriptor(stream), 1, rt::kind_unknown};
        rt::link_buffer(b, s);
    }
    return 0;
}

extern "C" void setbuf(FILE *stream, char *buffer) { setvbuf(stream, buffer, buffer != nullptr ? _IOFBF : _IONBF, BUFSIZ); }
extern "C" void setlinebuf(FILE *stream) { setvbuf(stream, nullptr, _IOLBF, 0); }
extern "C" int fileno(FILE *stream) { return rt::descriptor(stream); }
