// vfprintf, vdprintf: format on the stack, then hand the whole text to one
// write loop.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include "stdio/internal.h"

namespace rt {
namespace {
constexpr u32 stream_buffer_size = 32768;

// The text is cut at 32767 characters. A write that fails, also after part
// of the text went out, is -1 with the kernel's errno (and the stream's
// error indicator); a text past INT_MAX has no count to return.
int print(FILE *stream, const char *format, va_list ap)
{
    // A format without a conversion is its own text: written as it stands.
    const char *end = format;
    for (u32 c; (c = static_cast<u8>(*end)) > '%' || (c != '%' && c != 0);)
        end++;
    if (*end == 0) {
        u32 n = static_cast<u32>(end - format);
        n = n < stream_buffer_size - 1 ? n : stream_buffer_size - 1;
        return write_fully(format, n, stream) == n ? static_cast<int>(n) : -1;
    }
    char local[stream_buffer_size];
    int length = vsnprintf(local, sizeof local, format, ap);
    u32 n = length < 0 || length > static_cast<int>(sizeof local - 1) ? sizeof local - 1 : length;
    // Nothing to write makes no kernel call at all.
    if (write_fully(local, n, stream) != n)
        return -1;
    if (length < 0) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<int>(n);
}
}
}

extern "C" int vfprintf(FILE *stream, const char *format, va_list ap) { return rt::print(stream, format, ap); }

extern "C" int vdprintf(int fd, const char *format, va_list ap) { return rt::print(rt::handle(fd), format, ap); }

extern "C" int dprintf(int fd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = rt::print(rt::handle(fd), format, ap);
    va_end(ap);
    return n;
}
