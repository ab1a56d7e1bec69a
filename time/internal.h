// The calendar arithmetic shared by the time conversions: the proleptic
// Gregorian calendar, counted in days from 1970-01-01.
#ifndef TERN_TIME_INTERNAL_H
#define TERN_TIME_INTERNAL_H
#include <time.h>
#include "internal/base.h"

namespace rt {
// value / divisor rounded down, for any value of less than 32 bits' worth
// of divisors: moved up by divisor << 32 it is never negative, so an
// unsigned division does (libgcc's signed one would add its own code).
inline i64 floor_div(i64 value, u32 divisor)
{
    u64 v = static_cast<u64>(value + (i64{divisor} << 32));
    divide(v, divisor);
    return static_cast<i64>(v) - (i64{1} << 32);
}
inline int floor_mod(i64 value, u32 divisor) { return static_cast<int>(value - floor_div(value, divisor) * divisor); }
inline bool leap_year(i64 year)
{
    return (year & 3) == 0 && (floor_mod(year, 100) != 0 || floor_mod(year, 400) == 0);
}
// x mod 7 in 0..6 whatever the sign of x.
inline int mod7(int x) { return (x % 7 + 7) % 7; }
// The days from 1970-01-01 to the first of month (0..11) of year.
i64 days_from_civil(i64 year, int month);
// The seconds from the epoch that the fields of tm name, each field taken at
// its value however far out of its range: no overflow for any int fields.
i64 seconds_of(const struct tm &tm);

// "UTC", the name of the one zone: tzname's and every record's tm_zone.
extern char utc_name[4];

// The C locale's names of the days (Sunday first) and months, whole; their
// first three letters are the abbreviations. strftime and strptime share them.
extern const char *const weekday_names[7];
extern const char *const month_names[12];
// The conversions that the composite conversion c stands for in the C
// locale; null when c is not composite.
const char *composite(char c);
}

#endif
