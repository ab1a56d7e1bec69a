// fgetc, getchar, fputc, putchar (getc and putc are fgetc and fputc under a
// second name, stdio/getc.ld): one byte, taken from or put into the
// stream's window where it has one, the general paths otherwise.
#include <stdio.h>
#include "stdio/internal.h"

namespace rt {
namespace {
// Out of line, so that the window's path needs no frame.
[[gnu::noinline]] int get_slow(FILE *stream)
{
    const char *p;
    if (input_window(stream, p) == 0)
        return EOF;
    // Unsigned, so that a byte 0xff is 255 and never EOF.
    int c = static_cast<unsigned char>(*p);
    input_taken(stream, 1);
    return c;
}

[[gnu::noinline]] int put_slow(int ch, FILE *stream)
{
    auto c = static_cast<unsigned char>(ch);
    return put_bytes(stream, reinterpret_cast<const char *>(&c), 1) == 1 ? c : EOF;
}
}
}

// A pushed-back byte without a buffer leaves the read window empty, so the
// window is always the next byte.
extern "C" int fgetc(FILE *stream)
{
    auto h = reinterpret_cast<rt::u32>(stream);
    if (h <= rt::stream_bound) {
        rt::Window &w = rt::read_windows[h];
        if (w.ptr != w.end)
            return static_cast<unsigned char>(*w.ptr++);
    }
    return rt::get_slow(stream);
}

extern "C" int fputc(int ch, FILE *stream)
{
    auto h = reinterpret_cast<rt::u32>(stream);
    if (h <= rt::stream_bound) {
        rt::Window &w = rt::write_windows[h];
        if (w.ptr < w.end) {
            *w.ptr++ = static_cast<char>(ch);
            return static_cast<unsigned char>(ch);
        }
    }
    return rt::put_slow(ch, stream);
}

extern "C" int getchar(void) { return fgetc(stdin); }
extern "C" int putchar(int ch) { return fputc(ch, stdout); }
