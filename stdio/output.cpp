// The output side of a stream: its buffer made ready for writing, and
// bytes put into it or, unbuffered or too many, straight to the kernel.
#include <string.h>
#include "stdio/internal.h"

namespace rt {
// A buffer that holds input it cannot give back (from a pipe, a socket)
// keeps it for the reader: the output then goes straight out.
StreamBuffer *output_buffer(FILE *stream)
{
    StreamState *s = stream_state(stream);
    if (s == nullptr || stream_mode(s, descriptor(stream)) == mode_none)
        return nullptr;
    StreamBuffer *b = s->buffer;
    if (b == nullptr)
        return make_buffer(descriptor(stream), s);
    if (b->read_end != 0 && !give_back_input(s))
        return nullptr;
    return b;
}

u32 put_bytes(FILE *stream, const char *bytes, u32 n)
{
    StreamBuffer *b = output_buffer(stream);
    if (b == nullptr)
        return static_cast<u32>(write_fully(bytes, n, stream));
    StreamState *s = stream_state(stream);
    if (n > b->size - b->pending) {
        settle_buffer(b);
        if (n > b->size - b->pending) {
            if (!flush_output(s))
                return 0;
            if (n >= b->size)
                return static_cast<u32>(write_fully(bytes, n, stream));
        }
    }
    memcpy(b->base + b->pending, bytes, n);
    b->pending += n;
    return output_added(s, bytes, n) ? n : 0;
}
}
