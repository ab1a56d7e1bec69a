/* time.h: the clock and sleeping. */
#ifndef _TIME_H
#define _TIME_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>
__TERN_BEGIN
time_t time(time_t *);
int nanosleep(const struct timespec *, struct timespec *);
__TERN_END
#endif
