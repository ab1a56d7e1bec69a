// fgets: a line, one read per byte so that nothing past the newline is taken.
#include <stdio.h>

extern "C" char *fgets(char *buffer, int size, FILE *stream)
{
    // A size below 1 leaves no room even for the terminator.
    if (size <= 0)
        return buffer;
    char *p = buffer;
    for (int n = size; n > 1; n--) {
        int c = fgetc(stream);
        if (c == EOF) {
            // What was read stays, terminated, but the line was not finished.
            *p = 0;
            return nullptr;
        }
        *p++ = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    *p = 0;
    return buffer;
}
