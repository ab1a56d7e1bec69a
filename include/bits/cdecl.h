/* bits/cdecl.h: the wrappers every public header puts around its declarations. */
#ifndef _BITS_CDECL_H
#define _BITS_CDECL_H
#ifdef __cplusplus
#define __TERN_BEGIN extern "C" {
#define __TERN_END }
#else
#define __TERN_BEGIN
#define __TERN_END
#endif
#define __TERN_NORETURN __attribute__((__noreturn__))
#endif
