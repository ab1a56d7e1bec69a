// days_from_civil and seconds_of: broken-down fields to a count from the epoch.
#include "time/internal.h"

namespace rt {
// Years are counted from March, so that the leap day ends the year, in
// cycles of 400 years (146097 days); the first of March of year 0 lies
// 719468 days before the epoch.
i64 days_from_civil(i64 year, int month)
{
    if (month < 2)
        year--;
    i64 era = floor_div(year, 400);
    int year_of_era = static_cast<int>(year - era * 400);
    int from_march = (month + 10) % 12;
    int day_of_year = (153 * from_march + 2) / 5;
    int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

// Months beyond 0..11 carry into the year; everything else adds up in 64
// bits, where even INT_MAX years of seconds fit.
i64 seconds_of(const struct tm &tm)
{
    int month = tm.tm_mon % 12;
    i64 year = i64{tm.tm_year} + 1900 + tm.tm_mon / 12;
    if (month < 0) {
        month += 12;
        year--;
    }
    i64 days = days_from_civil(year, month) + tm.tm_mday - 1;
    return days * 86400 + i64{tm.tm_hour} * 3600 + i64{tm.tm_min} * 60 + tm.tm_sec;
}
}
