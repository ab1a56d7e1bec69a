/* stddef.h: the basic types and offsetof. */
#ifndef _STDDEF_H
#define _STDDEF_H
#include <bits/abi.h>
#ifndef __cplusplus
typedef __WCHAR_TYPE__ wchar_t;
#endif
#define offsetof(type, member) __builtin_offsetof(type, member)
#endif
