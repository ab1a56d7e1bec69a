// The input side of a stream: the bytes that can be taken now, and one
// kernel read to refill them when there are none.
#include <string.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// Beyond the state table a stream has nowhere to keep a byte: it reads one
// at a time, and its caller takes it at once.
constinit char lone_byte = 0;

// One kernel read: of a whole buffer (what one read gives, on a pipe or a
// terminal), or for an unbuffered stream of one byte, kept as if pushed
// back. Pending output and other streams' partial lines go out first.
u32 refill(StreamState *s, int fd, const char *&bytes)
{
    before_read(s);
    StreamBuffer *b = s->buffer;
    if (b == nullptr)
        b = make_buffer(fd, s);
    if (b == nullptr) {
        if (read_once(fd, &s->pushed, 1) != 1)
            return 0;
        s->flags |= stream_pushed;
        bytes = reinterpret_cast<const char *>(&s->pushed);
        return 1;
    }
    learn_kind(b);
    u32 n = read_once(fd, b->base, b->size);
    make_idle(b);
    b->in().end += n;
    bytes = b->base;
    return n;
}
}

void before_read(StreamState *s)
{
    if (partial_line)
        flush_partial_lines();
    flush_output(s);
}

u32 input_window(FILE *stream, const char *&bytes)
{
    StreamState *s = stream_state(stream);
    if (s == nullptr) {
        bytes = &lone_byte;
        return static_cast<u32>(read_fully(&lone_byte, 1, stream));
    }
    if (s->flags & stream_pushed) {
        bytes = reinterpret_cast<const char *>(&s->pushed);
        return 1;
    }
    Window &w = read_windows[reinterpret_cast<u32>(stream)];
    if (w.ptr != w.end) {
        bytes = w.ptr;
        return static_cast<u32>(w.end - w.ptr);
    }
    return refill(s, descriptor(stream), bytes);
}

// What is there without a kernel call, taken as a line without delimiter:
// the loop then never needs to refill.
u32 take_input(FILE *stream, char *to, u32 n)
{
    StreamState *s = stream_state(stream);
    if (s == nullptr)
        return 0;
    u32 there = unread_bytes(s);
    return take_line(stream, to, n < there ? n : there, -1);
}

// The window was the pushed byte when there was one.
void input_taken(FILE *stream, u32 n)
{
    StreamState *s = stream_state(stream);
    if (s == nullptr || n == 0)
        return;
    if (s->flags & stream_pushed)
        s->flags &= ~stream_pushed;
    else
        read_windows[reinterpret_cast<u32>(stream)].ptr += n;
}

u32 take_line(FILE *stream, char *to, u32 room, int delim)
{
    u32 got = 0;
    while (got < room) {
        const char *window;
        u32 n = input_window(stream, window);
        if (n == 0)
            break;
        n = n < room - got ? n : room - got;
        auto *end = delim >= 0 ? static_cast<const char *>(memchr(window, delim, n)) : nullptr;
        if (end != nullptr)
            n = static_cast<u32>(end - window) + 1;
        memcpy(to + got, window, n);
        got += n;
        input_taken(stream, n);
        if (end != nullptr)
            break;
    }
    return got;
}
}
