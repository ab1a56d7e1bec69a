// fgets: a line, taken from the buffer a window at a time and never past
// the newline.
#include <stdio.h>
#include "stdio/internal.h"

extern "C" char *fgets(char *buffer, int size, FILE *stream)
{
    // A size below 1 leaves no room even for the terminator.
    if (size <= 0)
        return buffer;
    auto room = static_cast<rt::u32>(size) - 1;
    rt::u32 n = rt::take_line(stream, buffer, room, '\n');
    buffer[n] = 0;
    // What was read stays, terminated, but a line that end of file cut
    // short was not finished.
    return n < room && (n == 0 || buffer[n - 1] != '\n') ? nullptr : buffer;
}
