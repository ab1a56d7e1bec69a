// fread, fwrite: whole elements through the stream loops. A partial element
// at the end is transferred but not counted.
#include <stdio.h>
#include "stdio/internal.h"

extern "C" size_t fread(void *buffer, size_t size, size_t count, FILE *stream)
{
    if (size == 0)
        return 0;
    return rt::read_fully(buffer, size * count, stream) / size;
}

extern "C" size_t fwrite(const void *buffer, size_t size, size_t count, FILE *stream)
{
    if (size == 0)
        return 0;
    return rt::write_fully(buffer, size * count, stream) / size;
}
