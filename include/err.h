/* err.h: messages on standard error that begin with the program's name. */
#ifndef _ERR_H
#define _ERR_H
#include <bits/cdecl.h>
#include <stdarg.h>

__TERN_BEGIN
void warn(const char *, ...);
void warnx(const char *, ...);
void vwarn(const char *, va_list);
void vwarnx(const char *, va_list);
void err(int, const char *, ...) __TERN_NORETURN;
void errx(int, const char *, ...) __TERN_NORETURN;
void verr(int, const char *, va_list) __TERN_NORETURN;
void verrx(int, const char *, va_list) __TERN_NORETURN;
__TERN_END
#endif
