// vfprintf: format on the stack, then hand the whole text to one write loop.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include "stdio/internal.h"

namespace rt {
namespace {
constexpr u32 stream_buffer_size = 32768;
}
}

extern "C" int vfprintf(FILE *stream, const char *format, va_list ap)
{
    char local[rt::stream_buffer_size];
    int length = vsnprintf(local, sizeof local, format, ap);
    // The engine stored the first 32767 characters of a longer text.
    rt::u32 n = length < 0 || length > static_cast<int>(sizeof local - 1) ? sizeof local - 1 : length;
    // Nothing to write makes no kernel call at all.
    rt::u32 written = rt::write_fully(local, n, stream);
    // A text past INT_MAX has no count to return.
    if (length < 0) {
        errno = EOVERFLOW;
        return -1;
    }
    return static_cast<int>(written);
}
