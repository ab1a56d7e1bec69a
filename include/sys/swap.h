/* sys/swap.h: swap areas. */
#ifndef _SYS_SWAP_H
#define _SYS_SWAP_H
#include <bits/cdecl.h>
/* A priority is given as SWAP_FLAG_PREFER | (prio & SWAP_FLAG_PRIO_MASK), which allows up to
   32767. */
#define SWAP_FLAG_PREFER 0x8000
#define SWAP_FLAG_PRIO_MASK 0x7fff
#define SWAP_FLAG_DISCARD 0x10000
__TERN_BEGIN
int swapon(const char *, int);
int swapoff(const char *);
__TERN_END
#endif
