// warn, warnx, err, errx and their va_list forms: "name: message: error\n"
// on standard error, written at once.
#include <err.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "startup/internal.h"

namespace rt {
namespace {
// Adds to a text of n characters in a buffer of size bytes: what fits is
// stored, and n counts everything, as with snprintf.
struct Message {
    char *buffer;
    u32 size, n;
    void add(int added) { n += static_cast<u32>(added); }
    char *end() { return buffer + (n < size ? n : size); }
    u32 room() { return n < size ? size - n : 0; }
};

// The program's name is the last part of argv[0]; with no argv[0], the
// message has no name in front.
u32 compose(char *buffer, u32 size, const char *format, va_list ap, const char *error)
{
    Message m = {buffer, size, 0};
    if (const char *path = program_path()) {
        const char *slash = strrchr(path, '/');
        m.add(snprintf(m.end(), m.room(), "%s: ", slash != nullptr ? slash + 1 : path));
    }
    if (format != nullptr)
        m.add(vsnprintf(m.end(), m.room(), format, ap));
    if (error != nullptr)
        m.add(snprintf(m.end(), m.room(), format != nullptr ? ": %s" : "%s", error));
    m.add(snprintf(m.end(), m.room(), "\n"));
    return m.n;
}

// A message longer than the stack buffer is composed again in an allocated
// one; without memory it goes out cut short, its newline kept.
void report(const char *format, va_list ap, bool with_error)
{
    const char *error = with_error ? strerror(errno) : nullptr;
    char local[512];
    va_list again;
    va_copy(again, ap);
    u32 n = compose(local, sizeof local, format, ap, error);
    char *text = local;
    if (n >= sizeof local) {
        text = static_cast<char *>(malloc(n + 1));
        if (text != nullptr) {
            compose(text, n + 1, format, again, error);
        } else {
            text = local;
            n = sizeof local - 1;
            local[n - 1] = '\n';
        }
    }
    va_end(again);
    fwrite(text, 1, n, stderr);
    if (text != local)
        free(text);
}
}
}

extern "C" void vwarn(const char *format, va_list ap) { rt::report(format, ap, true); }
extern "C" void vwarnx(const char *format, va_list ap) { rt::report(format, ap, false); }

extern "C" void verr(int status, const char *format, va_list ap)
{
    rt::report(format, ap, true);
    exit(status);
}

extern "C" void verrx(int status, const char *format, va_list ap)
{
    rt::report(format, ap, false);
    exit(status);
}

extern "C" void warn(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vwarn(format, ap);
    va_end(ap);
}

extern "C" void warnx(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}

extern "C" void err(int status, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    verr(status, format, ap);
}

extern "C" void errx(int status, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    verrx(status, format, ap);
}
