// fseek, fseeko, ftell, ftello, rewind, fgetpos, fsetpos: the descriptor's
// offset, less what the stream read ahead and plus what it has not yet
// written. A seek writes the output first and drops what was read ahead
// (lseek does) with the end of file.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <tern.h>
#include <unistd.h>
#include "stdio/internal.h"

// Output pending for a descriptor that appends lands at the end of the
// file, wherever the offset is now: it is written first (the kernel asked
// which kind it is only when output is pending), and the offset tells.
extern "C" off_t ftello(FILE *stream)
{
    int fd = rt::descriptor(stream);
    int ahead = 0;      // at most a buffer's size either way
    if (rt::StreamState *s = rt::stream_state(stream)) {
        if (rt::u32 pending = s->buffer != nullptr ? s->buffer->pending() : 0) {
            if (raw_syscall3(rt::nr_fcntl, static_cast<rt::u32>(fd), F_GETFL, 0) & O_APPEND)
                rt::flush_output(s);
            else
                ahead = static_cast<int>(pending);
        }
        ahead -= static_cast<int>(rt::unread_bytes(s));
    }
    loff_t at;
    if (raw_llseek(fd, 0, 0, &at, SEEK_CUR) != 0)
        return -1;
    at += ahead;
    // A byte pushed back before the first one read has no place before 0.
    return at > 0 ? at : 0;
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
    if (s != nullptr && !rt::flush_output(s))
        return -1;
    if (lseek(rt::descriptor(stream), offset, whence) == -1)
        return -1;
    if (s != nullptr)
        s->flags &= ~rt::stream_eof;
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
