// asctime, asctime_r, ctime and ctime_r: the fixed text form of a time.
#include <time.h>
#include <errno.h>
#include "time/internal.h"

namespace rt {
namespace {
constinit char asctime_buffer[26];

bool within(int v, int low, int high) { return v >= low && v <= high; }
}
}

// "Sun Sep 16 01:03:52 1973\n" is %c and a newline. It fills 26 bytes only
// while every field is within its range and the year takes four characters
// at most; any other record fails with EOVERFLOW rather than write more.
extern "C" char *asctime_r(const struct tm *tm, char *buf)
{
    using rt::within;
    if (!within(tm->tm_sec, 0, 60) || !within(tm->tm_min, 0, 59) || !within(tm->tm_hour, 0, 23) ||
        !within(tm->tm_mday, 1, 31) || !within(tm->tm_mon, 0, 11) || !within(tm->tm_wday, 0, 6) ||
        !within(tm->tm_year, -999 - 1900, 9999 - 1900)) {
        errno = EOVERFLOW;
        return nullptr;
    }
    strftime(buf, 26, "%c\n", tm);
    return buf;
}

extern "C" char *asctime(const struct tm *tm) { return asctime_r(tm, rt::asctime_buffer); }

// Local time is UTC, and every 32-bit time_t falls in years 1901-2038.
extern "C" char *ctime_r(const time_t *timer, char *buf)
{
    struct tm tm;
    return asctime_r(gmtime_r(timer, &tm), buf);
}

extern "C" char *ctime(const time_t *timer) { return ctime_r(timer, rt::asctime_buffer); }
