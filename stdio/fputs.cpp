// fputs, puts: a text through the stream; puts adds the newline. Either
// fails with EOF when its text did not all go out.
#include <stdio.h>
#include <string.h>
#include "stdio/internal.h"

extern "C" int fputs(const char *text, FILE *stream)
{
    rt::u32 n = strlen(text);
    return rt::put_bytes(stream, text, n) == n ? static_cast<int>(n) : EOF;
}

extern "C" int puts(const char *text)
{
    // The line is copied into the buffer as its end is looked for, and kept
    // when it fits with its newline.
    if (rt::StreamBuffer *b = rt::output_buffer(stdout)) {
        rt::Window &out = rt::write_windows[reinterpret_cast<rt::u32>(stdout)];
        if (char *p = rt::copy_text<false>(out.ptr, b->base + b->size - 1, text)) {
            *p++ = '\n';
            out.ptr = p;
            // The line is whole: a line-buffered stream writes it now.
            rt::StreamState *s = &rt::stream_states[1];
            return s->mode != rt::mode_line || rt::flush_output(s) ? 1 : EOF;
        }
    }
    // The newline goes out even when the text did not: the line still ends.
    int written = fputs(text, stdout);
    return (fputc('\n', stdout) != EOF) & (written != EOF) ? 1 : EOF;
}
