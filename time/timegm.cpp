// timegm, and mktime, which is the same: local time is UTC.
#include <errno.h>
#include <time.h>
#include "time/internal.h"

// Out-of-range fields are normalised (61 seconds is a minute and a second,
// month 12 is January of the next year); a result beyond the 32-bit time_t
// fails with EOVERFLOW and leaves the record as it was. tm_isdst is not
// read: there is no daylight saving time.
extern "C" time_t timegm(struct tm *tm)
{
    rt::i64 seconds = rt::seconds_of(*tm);
    time_t t = static_cast<time_t>(seconds);
    if (t != seconds) {
        errno = EOVERFLOW;
        return -1;
    }
    gmtime_r(&t, tm);
    return t;
}

extern "C" time_t mktime(struct tm *tm) { return timegm(tm); }
