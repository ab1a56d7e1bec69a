// The C locale's day and month names and its composite conversions, which
// strftime writes and strptime reads.
#include "time/internal.h"

namespace rt {
constexpr const char *weekday_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char *month_names[12] = {"January", "February", "March", "April", "May", "June", "July",
                                         "August", "September", "October", "November", "December"};

// The composite conversions of the C locale. strftime writes %F itself (its
// year takes flags and a width); strptime reads it as this expansion.
const char *composite(char c)
{
    switch (c) {
    case 'c': return "%a %b %e %H:%M:%S %Y";
    case 'D': case 'x': return "%m/%d/%y";
    case 'F': return "%Y-%m-%d";
    case 'r': return "%I:%M:%S %p";
    case 'R': return "%H:%M";
    case 'T': case 'X': return "%H:%M:%S";
    default: return nullptr;
    }
}
}
