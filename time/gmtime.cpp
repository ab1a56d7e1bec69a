// gmtime_r, gmtime, and localtime and localtime_r, which are the same: there
// are no time zones, local time is UTC.
#include <time.h>
#include "time/internal.h"

namespace rt {
namespace {
constinit struct tm static_tm = {};
}
}

// A 32-bit time_t spans 1901-2038: every value converts, so there is no
// error to report. Days are split into 400-year cycles counted from the
// first of March, as in days_from_civil.
extern "C" struct tm *gmtime_r(const time_t *timer, struct tm *result)
{
    int days = *timer / 86400, seconds = *timer % 86400;
    if (seconds < 0) {
        seconds += 86400;
        days--;
    }
    result->tm_hour = seconds / 3600;
    result->tm_min = seconds / 60 % 60;
    result->tm_sec = seconds % 60;
    result->tm_wday = rt::mod7(days + 4);   // 1970-01-01 was a Thursday
    result->tm_isdst = 0;
    result->tm_gmtoff = 0;
    result->tm_zone = rt::utc_name;

    int z = days + 719468;
    int era = (z >= 0 ? z : z - 146096) / 146097;
    int day_of_era = z - era * 146097;
    int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    int from_march = (5 * day_of_year + 2) / 153;
    int year = year_of_era + era * 400 + (from_march >= 10);
    result->tm_mday = day_of_year - (153 * from_march + 2) / 5 + 1;
    result->tm_mon = from_march < 10 ? from_march + 2 : from_march - 10;
    result->tm_year = year - 1900;
    bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);   // in int: no 64-bit division
    result->tm_yday = from_march >= 10 ? day_of_year - 306 : day_of_year + 59 + leap;
    return result;
}

extern "C" struct tm *gmtime(const time_t *timer) { return gmtime_r(timer, &rt::static_tm); }
extern "C" struct tm *localtime_r(const time_t *timer, struct tm *result) { return gmtime_r(timer, result); }
extern "C" struct tm *localtime(const time_t *timer) { return gmtime_r(timer, &rt::static_tm); }
