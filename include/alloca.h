/* alloca.h: memory in the caller's frame, gone when it returns. */
#ifndef _ALLOCA_H
#define _ALLOCA_H
#include <bits/abi.h>
/* The compiler's own operation: there is no function to call. */
#define alloca(size) __builtin_alloca(size)
#endif
