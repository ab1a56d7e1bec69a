// vfprintf, vdprintf, dprintf: the formatter's text straight into the
// stream's buffer; a text larger than the room there is made again where
// it fits: the emptied buffer, or a block of its own.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// An unbuffered stream's text is made here and written at once.
constexpr u32 unbuffered_room = 1024;

// Through the stream, or for a descriptor's own output straight to it.
u32 emit(FILE *stream, const char *text, u32 n, bool buffered)
{
    return buffered ? put_bytes(stream, text, n) : static_cast<u32>(write_fully(text, n, stream));
}

// The text made a second time into a block of its own, written, freed.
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

// The number of bytes, or -1: a write failed (errno and the error
// indicator set), no memory for a large text, or a text past INT_MAX
// (EOVERFLOW, nothing written).
int print(FILE *stream, const char *format, va_list ap, bool buffered)
{
    // A format without a conversion is its own text: it goes as it stands.
    const char *end = format;
    for (u32 c; (c = static_cast<u8>(*end)) > '%' || (c != '%' && c != 0);)
        end++;
    if (*end == 0) {
        u32 n = static_cast<u32>(end - format);
        return emit(stream, format, n, buffered) == n ? static_cast<int>(n) : -1;
    }
    StreamBuffer *b = buffered ? output_buffer(stream) : nullptr;
    char local[unbuffered_room];
    char *room = local;
    u32 space = sizeof local;
    if (b != nullptr) {
        room = b->out().ptr;
        space = b->size - b->pending();
    }
    va_list again;
    va_copy(again, ap);
    int length = vsnprintf(room, space, format, ap);
    u32 n = static_cast<u32>(length), moved;
    if (length < 0) {
        moved = 0;
    } else if (n < space) {
        if (b == nullptr) {
            moved = static_cast<u32>(write_fully(local, n, stream));
        } else {
            b->out().ptr += n;
            moved = output_added(stream_state(stream), room, n) ? n : 0;
        }
    } else if (b != nullptr && n < b->size) {
        StreamState *s = stream_state(stream);
        moved = 0;
        if (flush_output(s)) {
            vsnprintf(b->base, b->size, format, again);
            b->out().ptr = b->base + n;
            moved = output_added(s, b->base, n) ? n : 0;
        }
    } else {
        moved = print_large(stream, n, format, again, buffered);
    }
    va_end(again);
    return length >= 0 && moved == n ? length : -1;
}
}
}

extern "C" int vfprintf(FILE *stream, const char *format, va_list ap) { return rt::print(stream, format, ap, true); }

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
