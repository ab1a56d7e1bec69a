/* sys/select.h: waiting on sets of descriptors. */
#ifndef _SYS_SELECT_H
#define _SYS_SELECT_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

#define FD_SETSIZE 1024
typedef struct {
    unsigned long fds_bits[FD_SETSIZE / 32];
} fd_set;
#define FD_ZERO(s) do { unsigned int __i; for (__i = 0; __i < FD_SETSIZE / 32; __i++) (s)->fds_bits[__i] = 0; } while (0)
#define FD_SET(d, s) ((s)->fds_bits[(d) / 32] |= 1UL << ((d) % 32))
#define FD_CLR(d, s) ((s)->fds_bits[(d) / 32] &= ~(1UL << ((d) % 32)))
#define FD_ISSET(d, s) (((s)->fds_bits[(d) / 32] & (1UL << ((d) % 32))) != 0)

__TERN_BEGIN
int select(int, fd_set *__restrict, fd_set *__restrict, fd_set *__restrict, struct timeval *__restrict);
/* select with a time in nanoseconds, left as it was, and with the signal
   mask replaced by the set (when not null) for the wait alone */
int pselect(int, fd_set *__restrict, fd_set *__restrict, fd_set *__restrict, const struct timespec *__restrict,
            const sigset_t *__restrict);
__TERN_END
#endif
