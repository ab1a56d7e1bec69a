// fgets: a line, taken from the buffer a window at a time and never past
// the newline.
#include <stdio.h>
#include <string.h>
#include "stdio/internal.h"

extern "C" char *fgets(char *buffer, int size, FILE *stream)
{
    // A size below 1 leaves no room even for the terminator.
    if (size <= 0)
        return buffer;
    char *p = buffer;
    for (rt::u32 room = static_cast<rt::u32>(size) - 1; room != 0;) {
        const char *window;
        rt::u32 n = rt::input_window(stream, window);
        if (n == 0) {
            // What was read stays, terminated, but the line was not finished.
            *p = 0;
            return nullptr;
        }
        n = n < room ? n : room;
        auto *newline = static_cast<const char *>(memchr(window, '\n', n));
        if (newline != nullptr)
            n = static_cast<rt::u32>(newline - window) + 1;
        memcpy(p, window, n);
        p += n;
        room -= n;
        rt::input_taken(stream, n);
        if (newline != nullptr)
            break;
    }
    *p = 0;
    return buffer;
}
