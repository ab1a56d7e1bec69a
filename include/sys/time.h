/* sys/time.h: time of day and interval timers. */
#ifndef _SYS_TIME_H
#define _SYS_TIME_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

struct timezone {
    int tz_minuteswest;
    int tz_dsttime;
};

/* An it_value of zero disarms the timer. After each expiry it_value is reloaded from it_interval,
   and a zero interval makes the timer fire once. */
struct itimerval {
    struct timeval it_interval;
    struct timeval it_value;
};

#define ITIMER_REAL 0
#define ITIMER_VIRTUAL 1
#define ITIMER_PROF 2

__TERN_BEGIN
int gettimeofday(struct timeval *__restrict, void *__restrict);
int settimeofday(const struct timeval *, const struct timezone *);
int getitimer(int, struct itimerval *);
/* The previous setting is stored through the third argument when it is not null. */
int setitimer(int, const struct itimerval *__restrict, struct itimerval *__restrict);
int utimes(const char *, const struct timeval [2]);
__TERN_END
#endif
