// asprintf, vasprintf: measure, allocate exactly, format again.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" int vasprintf(char **result, const char *format, va_list ap)
{
    // The list is walked twice from the same start; the first walk gets a
    // copy so that the second sees the arguments afresh wherever va_list is
    // more than a pointer passed by value.
    va_list measure;
    va_copy(measure, ap);
    int n = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A text longer than INT_MAX cannot be returned: nothing is allocated
    // (the measure left EOVERFLOW).
    if (n < 0) {
        *result = nullptr;
        return -1;
    }
    char *p = static_cast<char *>(malloc(static_cast<size_t>(n) + 1));
    *result = p;
    if (p == nullptr)
        return -1;
    return vsnprintf(p, static_cast<size_t>(n) + 1, format, ap);
}

extern "C" int asprintf(char **result, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vasprintf(result, format, ap);
    va_end(ap);
    return n;
}
