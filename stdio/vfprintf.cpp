// vfprintf, vdprintf, dprintf: the formatter's text straight into the
// stream's buffer; a text larger than the room there is made again where
// it fits, the stack or a block of its own, and goes through the stream.
// An unbuffered stream's text is made on the stack and written at once.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// Where a text goes when it cannot be made where it belongs: an unbuffered
// stream's, or one larger than the room left in the buffer.
constexpr u32 stack_room = 1024;

// Made into the room left in the stream's buffer (through_stream, and the
// stream has one), or on the stack; a text too large for that is made again
// on the stack or, larger still, in a block of its own, and written through
// the stream or straight to the descriptor. The number of bytes, or -1: a
// write failed (errno and the error indicator set), no memory for a large
// text, or a text past INT_MAX (EOVERFLOW, nothing written).
int print(FILE *stream, const char *format, va_list ap, bool through_stream)
{
    char local[stack_room];
    StreamBuffer *b = through_stream ? output_buffer(stream) : nullptr;
    char *room = b != nullptr ? b->out().ptr : local;
    u32 space = b != nullptr ? b->size - b->pending() : sizeof local;
    va_list again;
    va_copy(again, ap);
    // A format without a conversion is its own text.
    char *end = *format != '%' ? copy_text<true>(room, room + space, format) : nullptr;
    int length = end != nullptr && *end == 0 ? static_cast<int>(end - room) : vsnprintf(room, space, format, ap);
    auto n = static_cast<u32>(length);
    if (n < space && b != nullptr) {
        // Made in the buffer, where it stays.
        va_end(again);
        b->out().ptr = room + n;
        return output_added(&stream_states[b->fd], room, n) ? length : -1;
    }
    char *text = room, *block = nullptr;
    if (length >= 0 && n >= space) {
        text = n < sizeof local ? local : (block = static_cast<char *>(malloc(n + 1)));
        if (text != nullptr)
            vsnprintf(text, n + 1, format, again);
    }
    va_end(again);
    if (length < 0 || text == nullptr)
        return -1;
    u32 moved = b != nullptr ? put_bytes(stream, text, n) : write_fully(text, n, stream);
    if (block != nullptr)
        free(block);
    return moved == n ? length : -1;
}
}
}

extern "C" int vfprintf(FILE *stream, const char *format, va_list ap) { return rt::print(stream, format, ap, true); }

extern "C" int printf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = rt::print(stdout, format, ap, true);
    va_end(ap);
    return n;
}

// A descriptor's own output goes straight to it, after any output its
// stream holds.
extern "C" int vdprintf(int fd, const char *format, va_list ap)
{
    stream_flush_fd(fd);
    return rt::print(rt::handle(fd), format, ap, false);
}

extern "C" int dprintf(int fd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vdprintf(fd, format, ap);
    va_end(ap);
    return n;
}
