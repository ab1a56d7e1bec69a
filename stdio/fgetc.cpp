// fgetc, fputc, putchar: one byte, one kernel call.
#include <stdio.h>
#include "stdio/internal.h"

extern "C" int fgetc(FILE *stream)
{
    unsigned char c;
    // Unsigned, so that a byte 0xff is 255 and never EOF.
    return rt::read_fully(&c, 1, stream) == 1 ? c : EOF;
}

extern "C" int fputc(int ch, FILE *stream)
{
    unsigned char c = static_cast<unsigned char>(ch);
    return rt::write_fully(&c, 1, stream) == 1 ? c : EOF;
}

extern "C" int putchar(int ch) { return fputc(ch, stdout); }
