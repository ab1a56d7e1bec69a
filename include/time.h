/* time.h: the clocks, sleeping, and calendar time (always UTC). */
#ifndef _TIME_H
#define _TIME_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

/* Broken-down time. There are no time zones: every conversion is UTC,
   tm_isdst is always 0, tm_gmtoff (seconds east of UTC) 0 and tm_zone
   "UTC"; strptime's %z sets tm_gmtoff. */
struct tm {
    int tm_sec;
    int tm_min;
    int tm_hour;
    int tm_mday;
    int tm_mon;
    int tm_year;
    int tm_wday;
    int tm_yday;
    int tm_isdst;
    long tm_gmtoff;
    const char *tm_zone;
};

#define CLOCK_REALTIME 0
#define CLOCK_MONOTONIC 1
#define CLOCK_PROCESS_CPUTIME_ID 2
#define CLOCK_THREAD_CPUTIME_ID 3
#define CLOCK_MONOTONIC_RAW 4
#define CLOCK_REALTIME_COARSE 5
#define CLOCK_MONOTONIC_COARSE 6
#define CLOCK_BOOTTIME 7
#define TIMER_ABSTIME 1

/* clock() counts microseconds of processor time */
#define CLOCKS_PER_SEC ((clock_t)1000000)

__TERN_BEGIN
time_t time(time_t *);
/* the processor time of this process; -1 past LONG_MAX microseconds */
clock_t clock(void);
int nanosleep(const struct timespec *, struct timespec *);
int clock_gettime(clockid_t, struct timespec *);
int clock_getres(clockid_t, struct timespec *);
int clock_settime(clockid_t, const struct timespec *);
int clock_nanosleep(clockid_t, int, const struct timespec *, struct timespec *);

struct tm *gmtime(const time_t *);
struct tm *gmtime_r(const time_t *__restrict, struct tm *__restrict);
struct tm *localtime(const time_t *);
struct tm *localtime_r(const time_t *__restrict, struct tm *__restrict);
time_t timegm(struct tm *);
time_t mktime(struct tm *);
size_t strftime(char *__restrict, size_t, const char *__restrict, const struct tm *__restrict);

/* The zone's names, its offset west of UTC in seconds, and whether it has
   daylight saving time: always "UTC", 0 and 0. tzset leaves them so; TZ
   is not read. */
extern char *tzname[2];
extern long timezone;
extern int daylight;
void tzset(void);

/* Text back to broken-down time, in the C locale. */
char *strptime(const char *__restrict, const char *__restrict, struct tm *__restrict);

/* The fixed form "Sun Sep 16 01:03:52 1973\n", 26 bytes with its
   terminator. asctime and ctime share one buffer. */
char *asctime(const struct tm *);
char *asctime_r(const struct tm *__restrict, char *__restrict);
char *ctime(const time_t *);
char *ctime_r(const time_t *, char *);
__TERN_END
#endif
