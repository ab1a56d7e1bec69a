/* assert.h: the assert macro, as NDEBUG says at each inclusion. */
#include <bits/cdecl.h>

#ifndef _ASSERT_H_DECL
#define _ASSERT_H_DECL
__TERN_BEGIN
/* Prints "Assertion EXPR failed, file FILE, line LINE" on standard output,
   then aborts: assertion_failed of tern.h, under a reserved name. */
void __assertion_failed(const char *, const char *, unsigned int) __TERN_NORETURN;
__TERN_END
#endif

#undef assert
#ifdef NDEBUG
#define assert(expression) ((void)0)
#else
#define assert(expression) ((expression) ? (void)0 : __assertion_failed(#expression, __FILE__, __LINE__))
#endif
