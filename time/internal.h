// The calendar arithmetic shared by the time conversions: the proleptic
// Gregorian calendar, counted in days from 1970-01-01.
#ifndef TERN_TIME_INTERNAL_H
#define TERN_TIME_INTERNAL_H
#include <time.h>
#include "internal/base.h"

namespace rt {
inline bool leap_year(i64 year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
// x mod 7 in 0..6 whatever the sign of x.
inline int mod7(int x) { return (x % 7 + 7) % 7; }
// The days from 1970-01-01 to the first of month (0..11) of year.
i64 days_from_civil(i64 year, int month);
// The seconds from the epoch that the fields of tm name, each field taken at
// its value however far out of its range: no overflow for any int fields.
i64 seconds_of(const struct tm &tm);
}

#endif
