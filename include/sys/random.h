/* sys/random.h: bytes from the kernel's random source. */
#ifndef _SYS_RANDOM_H
#define _SYS_RANDOM_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define GRND_NONBLOCK 0x0001
#define GRND_RANDOM 0x0002

__TERN_BEGIN
ssize_t getrandom(void *, size_t, unsigned int);
/* as in <unistd.h> */
int getentropy(void *, size_t);
__TERN_END
#endif
