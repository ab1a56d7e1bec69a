// str_to_timespec, str_to_timeval: seconds and a decimal fraction.
#include <tern.h>
#include <time.h>
#include "conv/internal.h"
#include "ctype/internal.h"

namespace rt {
namespace {
struct TimeText {
    char *end;
    long seconds;
    long fraction;      // in units of 10^-places of a second
};

// The fraction takes at most `places` characters after the point; further
// digits are skipped, not rounded.
TimeText read_time(const char *text, u32 places)
{
    TimeText t;
    t.seconds = static_cast<long>(strtoumax_n(text, &t.end, 10, unbounded));
    u32 part = 0;
    if (*t.end == '.') {
        const char *q = t.end + 1;
        // A sign is no digit of the fraction: after it the fraction is
        // empty and the text ends at the point's successor.
        const char *s = q;
        while (s - q < static_cast<int>(places) && (char_class(static_cast<u8>(*s)) & class_space) != 0)
            s++;
        if (s - q < static_cast<int>(places) && (*s == '-' || *s == '+')) {
            t.end = const_cast<char *>(q);
            t.fraction = 0;
            return t;
        }
        part = static_cast<u32>(strtoumax_n(q, &t.end, 10, places));
        // White space or a sign after the point was consumed and takes a
        // place, like a digit.
        u32 k = static_cast<u32>(t.end - q);
        while (static_cast<u32>(*t.end - '0') < 10)
            t.end++;
        for (; k < places; k++)
            part *= 10;
    }
    t.fraction = static_cast<long>(part);
    return t;
}
}
}

extern "C" char *str_to_timespec(const char *text, struct timespec *ts)
{
    rt::TimeText t = rt::read_time(text, 9);
    ts->tv_sec = t.seconds;
    ts->tv_nsec = t.fraction;
    return t.end;
}

extern "C" char *str_to_timeval(const char *text, struct timeval *tv)
{
    rt::TimeText t = rt::read_time(text, 6);
    tv->tv_sec = t.seconds;
    tv->tv_usec = t.fraction;
    return t.end;
}
