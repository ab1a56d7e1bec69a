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
    // The newline goes out even when the text did not: the line still ends.
    // Each call moves at most what it is given, so the sum tells both.
    rt::u32 n = strlen(text);
    rt::u32 moved = rt::put_bytes(stdout, text, n);
    return moved + rt::put_bytes(stdout, "\n", 1) == n + 1 ? 1 : EOF;
}
