// The output side of a stream: its buffer made ready for writing, and
// bytes put into it or, unbuffered or too many, straight to the kernel.
#include <string.h>
#include "stdio/internal.h"

namespace rt {
// A buffer that holds input it cannot give back (from a pipe, a socket)
// keeps it for the reader: the output then goes straight out. A fully
// buffered stream's buffer takes bytes up to its end; a line buffered one's
// goes through put_bytes, which looks for the newline.
StreamBuffer *output_buffer(FILE *stream)
{
    auto fd = static_cast<u32>(descriptor(stream));
    if (fd >= stream_bound)
        return nullptr;
    StreamBuffer *b = stream_states[fd].buffer;
    Window &in = read_windows[fd + 1];
    if (b == nullptr) {
        if ((b = make_buffer(static_cast<int>(fd), &stream_states[fd])) == nullptr)
            return nullptr;
    } else if (in.ptr != in.end) {
        if (!give_back_input(&stream_states[fd]))
            return nullptr;
    }
    in.ptr = in.end = b->base;
    write_windows[fd + 1].end = stream_states[fd].mode == mode_full ? b->base + b->size : b->base;
    return b;
}

u32 put_bytes(FILE *stream, const char *bytes, u32 n)
{
    StreamBuffer *b = output_buffer(stream);
    if (b == nullptr)
        return static_cast<u32>(write_fully(bytes, n, stream));
    // What fills the room left is written with the buffer, and a block as
    // large as the buffer straight from the caller's memory.
    StreamState *s = stream_state(stream);
    if (n >= b->size - b->pending()) {
        if (b->pending() != 0 && !flush_output(s))
            return 0;
        if (n >= b->size)
            return static_cast<u32>(write_fully(bytes, n, stream));
    }
    memcpy(b->out().ptr, bytes, n);
    b->out().ptr += n;
    return output_added(s, bytes, n) ? n : 0;
}
}
