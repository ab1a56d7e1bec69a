/* stdio.h: formatted output and input, and streams over descriptors. */
#ifndef _STDIO_H
#define _STDIO_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define EOF (-1)

__TERN_BEGIN
int rename(const char *, const char *);

/* formatting into buffers */

/* streams */

/* scanning */

__TERN_END
#endif
