// vfprintf, vdprintf, dprintf: the formatter's text straight into the
// stream's buffer; a text larger than the room there is made again where
// it fits: the emptied buffer, or a block of its own. An unbuffered
// stream's text is made on the stack and written at once.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "stdio/internal.h"
#include "string/internal.h"

namespace rt {
namespace {
constexpr u32 unbuffered_room = 1024;

// The length of the format's text before its first '%' or its end; a word
// at a time from a word boundary (an aligned word never straddles a page).
u32 literal_length(const char *format)
{
    const char *f = format;
    for (; (reinterpret_cast<u32>(f) & 3) != 0; f++)
        if (*f == '%' || *f == 0)
            return static_cast<u32>(f - format);
    for (;; f += 4) {
        Word w = *reinterpret_cast<const Word *>(f);
        if ((zero_bytes(w) | zero_bytes(w ^ 0x25252525u)) != 0)
            break;
    }
    while (*f != '%' && *f != 0)
        f++;
    return static_cast<u32>(f - format);
}

// Through the stream, or for a descriptor's own output straight to it.
u32 emit(FILE *stream, const char *text, u32 n, bool buffered)
{
    return buffered ? put_bytes(stream, text, n) : static_cast<u32>(write_fully(text, n, stream));
}

// The text made a second time into a block of its own, written, freed:
// the bytes that went out.
u32 print_large(FILE *stream, u32 n, const char *format, va_list ap, bool buffered)
{
    auto *text = static_cast<char *>(malloc(n + 1));
    if (text == nullptr)
        return 0;
    vsnprintf(text, n + 1, format, ap);
    u32 moved = emit(stream, text, n, buffered);
    free(text);
    return moved;
}

// The result of a text of `length` (-1: past INT_MAX, EOVERFLOW set) of
// which `moved` bytes went out.
inline int result(int length, u32 moved) { return length >= 0 && moved == static_cast<u32>(length) ? length : -1; }

// Made on the stack and written in one call, or made in a block.
[[gnu::noinline]] int print_at_once(FILE *stream, const char *format, va_list ap, bool buffered)
{
    char local[unbuffered_room];
    va_list again;
    va_copy(again, ap);
    int length = vsnprintf(local, sizeof local, format, ap);
    u32 n = static_cast<u32>(length), moved = 0;
    if (n < sizeof local)
        moved = static_cast<u32>(write_fully(local, n, stream));
    else if (length >= 0)
        moved = print_large(stream, n, format, again, buffered);
    va_end(again);
    return result(length, moved);
}

// The number of bytes, or -1: a write failed (errno and the error
// indicator set), no memory for a large text, or a text past INT_MAX
// (EOVERFLOW, nothing written).
int print(FILE *stream, const char *format, va_list ap)
{
    StreamBuffer *b = output_buffer(stream);
    if (b == nullptr)
        return print_at_once(stream, format, ap, true);
    StreamState *s = stream_state(stream);
    u32 space = b->size - b->pending();
    va_list again;
    va_copy(again, ap);
    // A format without a conversion is its own text.
    u32 n = literal_length(format);
    int length = static_cast<int>(n);
    if (format[n] == 0 && n < space) {
        memcpy(b->out().ptr, format, n);
    } else {
        length = vsnprintf(b->out().ptr, space, format, ap);
        n = static_cast<u32>(length);
        // Too large for the room left: the buffer is emptied and the text
        // made again there, or in a block of its own when larger still.
        if (length >= 0 && n >= space) {
            if (n >= b->size)
                length = result(length, print_large(stream, n, format, again, true)), n = 0;
            else if (!flush_output(s))
                length = -1;
            else
                vsnprintf(b->base, b->size, format, again);
        }
    }
    va_end(again);
    if (length < 0)
        return -1;
    char *room = b->out().ptr;
    b->out().ptr = room + n;
    return output_added(s, room, n) ? length : -1;
}
}
}

extern "C" int vfprintf(FILE *stream, const char *format, va_list ap) { return rt::print(stream, format, ap); }

extern "C" int printf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = rt::print(stdout, format, ap);
    va_end(ap);
    return n;
}

// A descriptor's own output goes straight to it, after any output its
// stream holds.
extern "C" int vdprintf(int fd, const char *format, va_list ap)
{
    stream_flush_fd(fd);
    return rt::print_at_once(rt::handle(fd), format, ap, false);
}

extern "C" int dprintf(int fd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vdprintf(fd, format, ap);
    va_end(ap);
    return n;
}
