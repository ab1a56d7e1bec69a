// fscanf, vfscanf, scanf, vscanf: the scanner over a stream, a byte at a
// time from its buffer; the one byte it looks at past the last field goes
// back into the buffer, so the next read starts there and the caller's own
// ungetc still has its place.
#include <stdarg.h>
#include <stdio.h>
#include "conv/internal.h"
#include "stdio/internal.h"

int rt::ScanInput::next_byte()
{
    if (stream == nullptr)
        return -1;
    if (p == held)
        return 0;
    const char *window;
    if (input_window(stream, window) == 0)
        return -1;
    held[0] = static_cast<u8>(*window);
    input_taken(stream, 1);
    before += static_cast<u32>(p - start);
    start = p = held;
    return held[0];
}

extern "C" int vfscanf(FILE *stream, const char *format, va_list ap)
{
    rt::ScanInput in{};
    in.p = in.start = in.held + 1;
    in.stream = stream;
    int n = rt::scan(in, format, ap);
    if (in.p == in.held)
        ungetc(in.held[0], stream);
    return n;
}

extern "C" int vscanf(const char *format, va_list ap) { return vfscanf(stdin, format, ap); }

extern "C" int fscanf(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfscanf(stream, format, ap);
    va_end(ap);
    return n;
}

extern "C" int scanf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfscanf(stdin, format, ap);
    va_end(ap);
    return n;
}
