/* stdio.h: formatted output and input, and streams over descriptors. */
#ifndef _STDIO_H
#define _STDIO_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define EOF (-1)

__TERN_BEGIN
int rename(const char *, const char *);

/* formatting into buffers */
int vsnprintf(char *__restrict, size_t, const char *__restrict, __builtin_va_list);
int snprintf(char *__restrict, size_t, const char *__restrict, ...);
int sprintf(char *__restrict, const char *__restrict, ...);
int vsprintf(char *__restrict, const char *__restrict, __builtin_va_list);
int asprintf(char **__restrict, const char *__restrict, ...);
int vasprintf(char **__restrict, const char *__restrict, __builtin_va_list);

/* streams */

/* scanning */
int sscanf(const char *__restrict, const char *__restrict, ...);
int vsscanf(const char *__restrict, const char *__restrict, __builtin_va_list);

__TERN_END
#endif
