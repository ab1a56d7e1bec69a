// vfprintf: format on the stack, then hand the whole text to one write loop.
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
    rt::u32 n = static_cast<rt::u32>(vsnprintf(local, sizeof local, format, ap));
    // The engine stored the first 32767 characters of a longer text.
    if (n > sizeof local - 1)
        n = sizeof local - 1;
    // Nothing to write makes no kernel call at all.
    return static_cast<int>(rt::write_fully(local, n, stream));
}
