// vprintf, fprintf: vfprintf on standard output or the given stream
// (printf is beside vfprintf, which it calls without this step).
#include <stdarg.h>
#include <stdio.h>

extern "C" int vprintf(const char *format, va_list ap) { return vfprintf(stdout, format, ap); }

extern "C" int fprintf(FILE *stream, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(stream, format, ap);
    va_end(ap);
    return n;
}
