// sscanf: the scanner with its own variable arguments.
#include <stdarg.h>
#include <stdio.h>

extern "C" int sscanf(const char *input, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsscanf(input, format, ap);
    va_end(ap);
    return n;
}
