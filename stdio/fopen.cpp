// fopen: the mode text as open flags; the stream is the descriptor plus one.
#include <fcntl.h>
#include <stdio.h>
#include "stdio/internal.h"

extern "C" FILE *fopen(const char *path, const char *mode)
{
    int flags = O_RDONLY;
    bool plus = false;
    // The last of r, w and a decides; anything else but + is ignored.
    for (; *mode != 0; mode++) {
        switch (*mode) {
        case 'r': flags = O_RDONLY; break;
        case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
        case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
        case '+': plus = true; break;
        }
    }
    if (plus)
        flags = (flags & ~O_WRONLY) | O_RDWR;
    // A failed open is -1, whose handle is null.
    return rt::handle(open(path, flags, 0666));
}
