// vfprintf, vdprintf, dprintf: the formatter's text straight into the
// stream's buffer (a format without a conversion copied there as it is
// looked at); a text larger than the room there is made again where it
// fits, the stack or a block of its own, and goes through the stream. An
// unbuffered stream's text is made on the stack and written at once.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// Where a text goes when it cannot be made where it belongs: an unbuffered
// stream's, or one larger than the room left in the buffer.
constexpr u32 stack_room = 1024;

// What put_formatted says when it kept nothing.
enum : int { no_room = -2, no_buffer = -3 };

// The text made where it belongs, in the room left in the stream's buffer:
// a format without a conversion is copied there, any other is made there
// by the formatter. Its length; -1 when the formatter failed (EOVERFLOW)
// or a write did (errno and the error indicator set); no_room or
// no_buffer, nothing kept.
[[gnu::regparm(3), gnu::noinline]] int put_formatted(FILE *stream, const char *format, va_list ap)
{
    StreamBuffer *b = output_buffer(stream);
    if (b == nullptr)
        return no_buffer;
    Window &out = write_windows[reinterpret_cast<u32>(stream)];
    char *end = copy_text<true>(out.ptr, b->base + b->size, format);
    // What the copy needed is read again, rather than kept in registers
    // the copy's loop wants.
    char *start = out.ptr;
    if (end == nullptr || *end != 0) {
        b = stream_states[reinterpret_cast<u32>(stream) - 1].buffer;
        auto room = static_cast<u32>(b->base + b->size - start);
        int length = vsnprintf(start, room, format, ap);
        if (static_cast<u32>(length) >= room)
            return length < 0 ? -1 : no_room;
        end = start + length;
    }
    out.ptr = end;
    auto n = static_cast<u32>(end - start);
    return output_added(&stream_states[reinterpret_cast<u32>(stream) - 1], start, n) ? static_cast<int>(n) : -1;
}

// Made where it fits, the stack or a block of its own, and written through
// the stream (through_stream) or straight to the descriptor. The number of
// bytes, or -1: a write failed (errno and the error indicator set), no
// memory for a large text, or a text past INT_MAX (EOVERFLOW, nothing
// written).
int print(FILE *stream, const char *format, va_list ap, bool through_stream)
{
    char local[stack_room], *text = local, *block = nullptr;
    va_list again;
    va_copy(again, ap);
    int length = vsnprintf(local, sizeof local, format, ap);
    auto n = static_cast<u32>(length);
    if (length >= 0 && n >= sizeof local) {
        text = block = static_cast<char *>(malloc(n + 1));
        if (text != nullptr)
            vsnprintf(text, n + 1, format, again);
    }
    va_end(again);
    if (length < 0 || text == nullptr)
        return -1;
    u32 moved = through_stream ? put_bytes(stream, text, n) : write_fully(text, n, stream);
    if (block != nullptr)
        free(block);
    return moved == n ? length : -1;
}

// Into the buffer; made elsewhere and put through the stream when it did
// not fit there, or written at once when the stream has no buffer. A
// va_list is a pointer on this machine: put_formatted reads its own copy,
// and ap still starts at the first argument.
[[gnu::always_inline]] inline int print_to_stream(FILE *stream, const char *format, va_list ap)
{
    int n = put_formatted(stream, format, ap);
    return n >= -1 ? n : print(stream, format, ap, n == no_room);
}
}
}

extern "C" int vfprintf(FILE *stream, const char *format, va_list ap) { return rt::print_to_stream(stream, format, ap); }

extern "C" int printf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = rt::print_to_stream(stdout, format, ap);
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
