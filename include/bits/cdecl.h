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
/* An operation a header defines, for speed: the compiler may inline the
   body, and any call it does not inline (at -O0, through a pointer, from a
   program that declares the function itself) goes to the image's function
   of the same name and behaviour. */
#define __TERN_INLINE extern __inline __attribute__((__gnu_inline__))
#endif
