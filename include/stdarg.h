/* stdarg.h: variable argument lists, as the compiler implements them. */
#ifndef _STDARG_H
#define _STDARG_H
#ifndef __TERN_VA_LIST
#define __TERN_VA_LIST
typedef __builtin_va_list va_list;
#endif
#define va_start(ap, last) __builtin_va_start(ap, last)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_end(ap) __builtin_va_end(ap)
#define va_copy(dst, src) __builtin_va_copy(dst, src)
#define __va_copy(dst, src) __builtin_va_copy(dst, src)
#endif
