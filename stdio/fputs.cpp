// fputs, puts: a text in one write loop; puts adds the newline in a second.
#include <stdio.h>
#include <string.h>
#include "stdio/internal.h"

extern "C" int fputs(const char *text, FILE *stream)
{
    return static_cast<int>(rt::write_fully(text, strlen(text), stream));
}

extern "C" int puts(const char *text)
{
    // The newline goes out even when the text did not: the line still ends.
    fputs(text, stdout);
    return static_cast<int>(rt::write_fully("\n", 1, stdout));
}
