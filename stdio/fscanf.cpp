// fscanf, vfscanf, scanf, vscanf: the scanner over a stream, one read per
// byte; the one byte it looks at past the last field goes back to the
// stream, so the next read starts there.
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
    if (read_fully(held, 1, stream) != 1)
        return -1;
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
