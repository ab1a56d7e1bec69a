/* stdalign.h: alignment specifiers. */
#ifndef _STDALIGN_H
#define _STDALIGN_H
#ifndef __cplusplus
/* C++ has alignas and alignof as keywords, so only C gets these. */
#define alignas _Alignas
#define alignof _Alignof
#endif
#define __alignas_is_defined 1
#define __alignof_is_defined 1
#endif
