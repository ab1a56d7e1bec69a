// snprintf, sprintf, vsprintf: the formatter with the caller's buffer, with
// or without a limit.
#include <stdarg.h>
#include <stdio.h>

namespace rt {
namespace {
// The largest size: everything is stored, the caller vouches for the room.
constexpr size_t no_limit = 4294967295u;
}
}

extern "C" int snprintf(char *buffer, size_t size, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buffer, size, format, ap);
    va_end(ap);
    return n;
}

extern "C" int sprintf(char *buffer, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buffer, rt::no_limit, format, ap);
    va_end(ap);
    return n;
}

extern "C" int vsprintf(char *buffer, const char *format, va_list ap)
{
    return vsnprintf(buffer, rt::no_limit, format, ap);
}
