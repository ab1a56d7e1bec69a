// fputs, puts: a text in one write loop; puts adds the newline in a second.
// Either fails with EOF when its text did not all go out.
#include <stdio.h>
#include <string.h>
#include "stdio/internal.h"

extern "C" int fputs(const char *text, FILE *stream)
{
    size_t n = strlen(text);
    return rt::write_fully(text, n, stream) == n ? static_cast<int>(n) : EOF;
}

extern "C" int puts(const char *text)
{
    // The newline goes out even when the text did not: the line still ends.
    // Each write moves at most what it is given, so the sum tells both.
    size_t n = strlen(text);
    size_t moved = rt::write_fully(text, n, stdout);
    return moved + rt::write_fully("\n", 1, stdout) == n + 1 ? 1 : EOF;
}
