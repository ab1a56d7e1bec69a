/* The clocks, broken-down time in UTC and its conversions back, strftime,
   and the one zone: tzset's variables and each record's offset and name. */
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include "check.h"

/* Nanoseconds in one second, as a long. */
#define NS 1000000000L

/* The offset and the zone's name follow the nine ints, each a word. */
typedef char gmtoff_after_isdst[__builtin_offsetof(struct tm, tm_gmtoff) == 36 ? 1 : -1];
/* A negative array size stops the build unless the layout matches. tm_zone at 40 and a total of 44
   leave room for one 4-byte pointer, so this holds only where long and pointers are 4 bytes each. */
typedef char zone_last[__builtin_offsetof(struct tm, tm_zone) == 40 && sizeof(struct tm) == 44 ? 1 : -1];

/* The cast to long long comes before the multiply. Even 3 s is 3000000000 ns, which would overflow
   a 32-bit product. */
static long long ns_of(const struct timespec *t) { return (long long)t->tv_sec * NS + t->tv_nsec; }
/* Reads clock c as one nanosecond count, so the tests can subtract two readings. */
static long long now(clockid_t c)
{
    struct timespec t;
    clock_gettime(c, &t);
    return ns_of(&t);
}

static void test_clocks(void)
{
    static const clockid_t clocks[] = { CLOCK_REALTIME, CLOCK_MONOTONIC, CLOCK_BOOTTIME, CLOCK_PROCESS_CPUTIME_ID };
    struct timespec t, res;
    unsigned int i;
    long long a, b;
    volatile int spin;
    for (i = 0; i < COUNT(clocks); i++) {
        /* tv_nsec must lie in [0, NS); NS itself would be a whole second. */
        CHECK("clock_gettime", clock_gettime(clocks[i], &t) == 0 && t.tv_nsec >= 0 && t.tv_nsec < NS);
        CHECK("clock_getres", clock_getres(clocks[i], &res) == 0 && res.tv_sec == 0 && res.tv_nsec > 0);
        /* A null record is accepted, so only the clock id is checked. */
        CHECK_INT("clock_getres without a record", clock_getres(clocks[i], 0), 0);
    }
    /* time() reads the kernel's coarse clock, which may lag the real-time
       clock by a tick across a second's boundary */
    clock_gettime(CLOCK_REALTIME, &t);
    /* t comes first, then time(0) is called twice. The first may trail t by up to 1 s; the second
       runs later and may lead t by up to 2 s. */
    CHECK("the real-time clock is the time of day", t.tv_sec - time(0) <= 1 && time(0) - t.tv_sec <= 2);
    a = now(CLOCK_MONOTONIC);
    b = now(CLOCK_BOOTTIME);
    /* Boot time also counts time spent suspended, and it is read after the monotonic clock, so it
       can only be equal or larger. */
    CHECK("boot time counts at least what the monotonic clock does", b >= a);
    CHECK("the monotonic clock never goes back", now(CLOCK_MONOTONIC) >= a);
    a = now(CLOCK_PROCESS_CPUTIME_ID);
    /* spin is volatile, so the empty loop is kept and burns processor time. */
    for (spin = 0; spin < 1000000; spin++)
        ;
    CHECK("processor time grows", now(CLOCK_PROCESS_CPUTIME_ID) > a);
    errno = 0;
    CHECK("an unknown clock", clock_gettime(12345, &t) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("an unknown clock's resolution", clock_getres(12345, &res) == -1 && errno == EINVAL);
}

/* An empty handler is installed so that SIGALRM interrupts the sleep instead of ending the
   process, which is the default action. */
static void on_alarm(int sig) { (void)sig; }

static void test_sleep(void)
{
    /* bad holds exactly NS nanoseconds, one past the largest valid value. five is long enough that
       the 50 ms timer ends it first. */
    struct timespec ten_ms = { 0, 10000000 }, past = { 1, 0 }, bad = { 0, NS }, five = { 5, 0 }, rem;
    /* A one-shot real-time timer of 50 ms; the zero interval means it never repeats. */
    struct itimerval soon = { { 0, 0 }, { 0, 50000 } };
    struct sigaction sa;
    int n;
    long long start = now(CLOCK_MONOTONIC);
    CHECK_INT("a relative sleep", clock_nanosleep(CLOCK_MONOTONIC, 0, &ten_ms, 0), 0);
    CHECK("sleeps at least that long", now(CLOCK_MONOTONIC) - start >= 10000000);
    /* An absolute time 1 s after the epoch is long past, so the call returns at once with 0. */
    CHECK_INT("an absolute time already past", clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &past, 0), 0);
    CHECK_INT("on boot time", clock_nanosleep(CLOCK_BOOTTIME, 0, &ten_ms, 0), 0);
    /* clock_nanosleep returns its error number rather than setting errno. The EDOM set here must
       survive every call up to the final check. */
    errno = EDOM;
    CHECK_INT("the error is the result", clock_nanosleep(12345, 0, &ten_ms, 0), EINVAL);
    CHECK_INT("a billion nanoseconds", clock_nanosleep(CLOCK_MONOTONIC, 0, &bad, 0), EINVAL);
    n = clock_nanosleep(CLOCK_THREAD_CPUTIME_ID, 0, &ten_ms, 0);
    /* Either error number is accepted for a sleep on the calling thread's processor clock. */
    CHECK("the calling thread's processor clock is refused", n == EINVAL || n == EOPNOTSUPP);
    CHECK_INT("errno untouched", errno, EDOM);

    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_alarm;
    /* sa_flags is 0 from the memset, so SA_RESTART is off and the sleep returns EINTR instead of
       resuming. */
    sigaction(SIGALRM, &sa, 0);
    setitimer(ITIMER_REAL, &soon, 0);
    CHECK_INT("a signal ends the sleep", clock_nanosleep(CLOCK_MONOTONIC, 0, &five, &rem), EINTR);
    /* About 50 ms of sleep has passed, so the time left is near 4.95 s: above 0 and below 5 s. */
    CHECK("the time left", rem.tv_sec <= 5 && ns_of(&rem) > 0 && ns_of(&rem) < 5 * (long long)NS);
    CHECK_INT("errno still untouched", errno, EDOM);
}

/* Expected fields as struct tm counts them: years since 1900, months 0 to 11, weekday 0 for
   Sunday, day of the year from 0. For example, time 0 is Thursday 1970-01-01, weekday 4. INT_MAX
   and INT_MIN are the ends of a 32-bit time_t, in 2038 and 1901. */
static const struct {
    time_t t;
    int year, mon, mday, hour, min, sec, wday, yday;
} broken[] = {
    { 0, 70, 0, 1, 0, 0, 0, 4, 0 },
    { -1, 69, 11, 31, 23, 59, 59, 3, 364 },
    { INT_MAX, 138, 0, 19, 3, 14, 7, 2, 18 },
    { INT_MIN, 1, 11, 13, 20, 45, 52, 5, 346 },
    { 951782400, 100, 1, 29, 0, 0, 0, 2, 59 },         /* a leap day of a year divisible by 400 */
    { 1709164800, 124, 1, 29, 0, 0, 0, 4, 59 },
    { 946684799, 99, 11, 31, 23, 59, 59, 5, 364 },
    { 1234567890, 109, 1, 13, 23, 31, 30, 5, 43 },
    { 1000000000, 101, 8, 9, 1, 46, 40, 0, 251 },
};

static int same_fields(const struct tm *tm, int i)
{
    /* Also requires tm_isdst to be 0, since the only zone is UTC. */
    return tm->tm_year == broken[i].year && tm->tm_mon == broken[i].mon && tm->tm_mday == broken[i].mday &&
        tm->tm_hour == broken[i].hour && tm->tm_min == broken[i].min && tm->tm_sec == broken[i].sec &&
        tm->tm_wday == broken[i].wday && tm->tm_yday == broken[i].yday && tm->tm_isdst == 0;
}

static void test_broken_down(void)
{
    unsigned int i;
    struct tm tm;
    for (i = 0; i < COUNT(broken); i++) {
        /* The 0x55 fill makes any field the call fails to set show up as a mismatch. */
        memset(&tm, 0x55, sizeof tm);
        CHECK("gmtime_r returns its record", gmtime_r(&broken[i].t, &tm) == &tm);
        CHECK("gmtime_r", same_fields(&tm, i));
        CHECK("gmtime", same_fields(gmtime(&broken[i].t), i));
        CHECK("localtime is UTC", same_fields(localtime(&broken[i].t), i));
        CHECK("localtime_r is UTC", localtime_r(&broken[i].t, &tm) == &tm && same_fields(&tm, i));
        /* The derived fields are spoiled on purpose, so timegm must work them out again. */
        tm.tm_wday = tm.tm_yday = 77;
        /* For the entry with time -1, timegm's valid result equals its error value. errno must
           still stay EDOM. */
        errno = EDOM;
        CHECK_INT("timegm", timegm(&tm), broken[i].t);
        CHECK("timegm sets the weekday and day of the year", same_fields(&tm, i));
        /* tm_isdst 1 must not shift the result by an hour; mktime resets it to 0. */
        tm.tm_isdst = 1;
        CHECK_INT("mktime is timegm", mktime(&tm), broken[i].t);
        CHECK("no daylight saving time", tm.tm_isdst == 0);
        CHECK_INT("errno untouched, even for -1", errno, EDOM);
    }
}

/* A zeroed record with only the six date and time fields set; weekday, day of the year, tm_isdst
   and the zone fields stay 0. */
static struct tm fields(int year, int mon, int mday, int hour, int min, int sec)
{
    struct tm tm;
    memset(&tm, 0, sizeof tm);
    tm.tm_year = year, tm.tm_mon = mon, tm.tm_mday = mday;
    tm.tm_hour = hour, tm.tm_min = min, tm.tm_sec = sec;
    return tm;
}

static void test_normalise(void)
{
    /* {70, 24, 1, -24, 0, 0}: month 24 is January 1972, 730 days or 63072000 s after the epoch,
       and -24 hours steps back one day. */
    static const struct { struct { int year, mon, mday, hour, min, sec; } in; time_t want; } cases[] = {
        { { 99, 11, 31, 23, 59, 61 }, 946684801 },      /* seconds carry into the next year */
        { { 100, -1, 1, 0, 0, 0 }, 944006400 },         /* month -1 is December before */
        { { 100, 2, 0, 0, 0, 0 }, 951782400 },          /* day 0 is the last of the month before */
        { { 99, 0, 366, 0, 0, 0 }, 946684800 },
        { { 70, 0, 1, 0, 0, INT_MAX }, INT_MAX },       /* no field overflows on the way */
        { { 70, 24, 1, -24, 0, 0 }, 63072000 - 86400 },
    };
    unsigned int i;
    struct tm tm, before;
    for (i = 0; i < COUNT(cases); i++) {
        tm = fields(cases[i].in.year, cases[i].in.mon, cases[i].in.mday, cases[i].in.hour, cases[i].in.min, cases[i].in.sec);
        CHECK_INT("timegm normalises", timegm(&tm), cases[i].want);
        before = *gmtime(&cases[i].want);
        /* memcmp compares the whole record, including tm_gmtoff and the tm_zone pointer, so timegm
           must fill them exactly as gmtime does. */
        CHECK("into the fields of that time", memcmp(&tm, &before, sizeof tm) == 0);
    }
    /* 2038-01-19 03:14:08 is one second past INT_MAX. */
    tm = fields(138, 0, 19, 3, 14, 8);
    before = tm;
    errno = 0;
    CHECK("a second past the 32-bit time_t", timegm(&tm) == -1 && errno == EOVERFLOW);
    CHECK("leaves the record", memcmp(&tm, &before, sizeof tm) == 0);
    /* 1901-12-13 20:45:51 is one second before INT_MIN. */
    tm = fields(1, 11, 13, 20, 45, 51);
    errno = 0;
    CHECK("a second before it", mktime(&tm) == -1 && errno == EOVERFLOW);
    tm = fields(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    errno = 0;
    CHECK("every field at its largest", timegm(&tm) == -1 && errno == EOVERFLOW);
}

/* Formats t as UTC into a static buffer that the next call overwrites. The '#' fill shows any
   missing terminator, and "(0)" marks a return of 0. */
static const char *format_tm(const char *format, time_t t)
{
    static char out[128];
    struct tm tm;
    gmtime_r(&t, &tm);
    memset(out, '#', sizeof out);
    return strftime(out, sizeof out, format, &tm) ? out : "(0)";
}

static void test_strftime(void)
{
    static const struct { const char *format; time_t t; const char *want; } cases[] = {
        /* 2009-02-13 23:31:30, a Friday, day 44 */
        { "%a %A %b %B %h", 1234567890, "Fri Friday Feb February Feb" },
        { "%c", 1234567890, "Fri Feb 13 23:31:30 2009" },
        { "%C %y %Y %G %g", 1234567890, "20 09 2009 2009 09" },
        { "%d %e %D %F", 1234567890, "13 13 02/13/09 2009-02-13" },
        { "%H %I %M %S %p", 1234567890, "23 11 31 30 PM" },
        { "%j %m %u %w", 1234567890, "044 02 5 5" },
        { "%U %V %W", 1234567890, "06 07 06" },
        { "%r|%R|%T", 1234567890, "11:31:30 PM|23:31|23:31:30" },
        { "%x|%X", 1234567890, "02/13/09|23:31:30" },
        { "%z %Z %s", 1234567890, "+0000 UTC 1234567890" },
        { "a%nb%tc%%d", 1234567890, "a\nb\tc%d" },
        { "%Ec|%EC|%Ex|%EX|%Ey|%EY", 1234567890, "Fri Feb 13 23:31:30 2009|20|02/13/09|23:31:30|09|2009" },
        { "%Od %Oe %OH %OI %Om %OM %OS %Ou %OU %OV %Ow %OW %Oy", 1234567890, "13 13 23 11 02 31 30 5 06 07 5 06 09" },
        { "", 1234567890, "(0)" },                       /* nothing to write: 0, though it fits */
        /* padding: %e with a space, the others with zeros */
        { "%d %e %j %m", 1233619200, "03  3 034 02" },
        /* midnight and noon on the twelve-hour clock */
        { "%I %p", 0, "12 AM" },
        { "%I %p", 43200, "12 PM" },
        { "%I %p", 46800, "01 PM" },
        /* the week-based year: week 1 holds the year's first Thursday */
        { "%G-W%V-%u %g", 1230508800, "2009-W01-1 09" },    /* 2008-12-29 */
        { "%G-W%V-%u", 1262476800, "2009-W53-7" },          /* 2010-01-03 */
        { "%G-W%V-%u", 1104537600, "2004-W53-6" },          /* 2005-01-01, after a leap year from Thursday */
        { "%G-W%V-%u", 1136073600, "2005-W52-7" },          /* 2006-01-01 */
        { "%G-W%V-%u", 1609632000, "2020-W53-7" },          /* 2021-01-03, after a leap year from Wednesday */
        { "%G-W%V-%u", 1798761600, "2026-W53-5" },          /* 2027-01-01 */
        /* weeks from the first Sunday (%U) and the first Monday (%W) */
        { "%U %W %j", 1230768000, "00 00 001" },            /* 2009-01-01, a Thursday */
        { "%U %W", 1136073600, "01 00" },                   /* 2006-01-01, a Sunday */
        { "%U %W", 1167609600, "00 01" },                   /* 2007-01-01, a Monday */
        { "%U %W %j", 1230681600, "52 52 366" },            /* 2008-12-31 */
        /* field widths and the 0 and + flags of the years */
        { "%06Y|%6Y|%+6Y|%+4Y|%+Y", 1234567890, "002009|002009|+02009|2009|2009" },
        { "%3C|%+3C|%1C", 1234567890, "020|+20|20" },
        { "%+12F|%012F|%10F|%4F", 1234567890, "+02009-02-13|002009-02-13|2009-02-13|2009-02-13" },
        { "%1S|%3S", 1234567890, "30|030" },
        { "%s", -1, "-1" },
        { "%Y %C %y", INT_MIN, "1901 19 01" },
    };
    unsigned int i;
    char buf[16];
    struct tm tm;
    time_t t = 1234567890;
    for (i = 0; i < COUNT(cases); i++)
        CHECK_STR(cases[i].format, format_tm(cases[i].format, cases[i].t), cases[i].want);

    gmtime_r(&t, &tm);
    /* Four digits and the terminator fill 5 bytes; the count excludes the terminator. */
    CHECK_INT("the text and its terminator fit exactly", strftime(buf, 5, "%Y", &tm), 4);
    CHECK_STR("terminated", buf, "2009");
    CHECK_INT("no room for the terminator", strftime(buf, 4, "%Y", &tm), 0);
    CHECK_INT("no buffer at all", strftime(buf, 0, "%Y", &tm), 0);
    /* An empty result also returns 0, so only the written terminator tells it apart from a
       failure. */
    CHECK_INT("an empty text fits", strftime(buf, 1, "", &tm), 0);
    CHECK("and is terminated", buf[0] == 0);

    /* years far from 1970, which only a record filled by hand has */
    tm = fields(5 - 1900, 0, 3, 0, 0, 0);
    /* %Y leaves year 5 unpadded, while %C and %y give two digits each. */
    CHECK("year 5", strftime(buf, sizeof buf, "%Y|%C|%y", &tm) && !strcmp(buf, "5|00|05"));
    CHECK("year 5 as a date", strftime(buf, sizeof buf, "%F", &tm) && !strcmp(buf, "0005-01-03"));
    tm = fields(12345 - 1900, 0, 3, 0, 0, 0);
    CHECK("year 12345", strftime(buf, sizeof buf, "%Y|%C|%y", &tm) && !strcmp(buf, "12345|123|45"));
    /* %F pads the year to four digits and marks a year of five digits with '+'. */
    CHECK("year 12345 as a date", strftime(buf, sizeof buf, "%F", &tm) && !strcmp(buf, "+12345-01-03"));
    CHECK("and with %+4Y", strftime(buf, sizeof buf, "%+4Y", &tm) && !strcmp(buf, "+12345"));
}

/* A field far wider than the buffer: the work stops where the buffer does,
   the count does not wrap past 2^32 characters, and a width past any
   buffer's size is no small one. Each gives 0 and writes nothing past the
   buffer (its end is followed by an inaccessible page). */
static void test_strftime_wide(void)
{
    static const char *const wide[] = {
        "%1000000000Y", "%+1000000000C", "%1000000000F",
        "%2147483647Y%2147483647Yabc",      /* 2^32 + 1 characters */
        "%2147483648Y", "%4294967295Y", "%4294967297Y", "%99999999999999999999Y",
    };
    struct tm tm;
    time_t t = 1234567890;
    char *buf = check_guarded(16, 1);
    unsigned int i;
    /* Processor time is read before the loop, to bound the work done on the huge widths. */
    long long start = now(CLOCK_PROCESS_CPUTIME_ID);
    gmtime_r(&t, &tm);
    for (i = 0; i < COUNT(wide); i++)
        CHECK_INT(wide[i], strftime(buf, 16, wide[i], &tm), 0);
    /* NS / 2 is half a second. */
    CHECK("in well under a second of processor time", now(CLOCK_PROCESS_CPUTIME_ID) - start < NS / 2);
    /* Fifteen characters plus the terminator fill all 16 bytes, and the year is padded with zeros
       to that width. */
    CHECK_INT("a field as wide as the buffer allows", strftime(buf, 16, "%15Y", &tm), 15);
    CHECK_STR("is padded", buf, "000000000002009");
    CHECK_INT("one more does not fit", strftime(buf, 16, "%16Y", &tm), 0);
}

static void test_zone(void)
{
    static const time_t times[] = { 0, -1, 1234567890, INT_MAX, INT_MIN };
    /* Both reentrant converters are applied to each time through this table. */
    struct tm tm, *(*const convert[])(const time_t *, struct tm *) = { gmtime_r, localtime_r };
    unsigned int i, j;
    /* Checked before any call to tzset, so the variables must start out as UTC. */
    CHECK("tzname before tzset", strcmp(tzname[0], "UTC") == 0 && strcmp(tzname[1], "UTC") == 0);
    CHECK("no offset, no daylight saving time", timezone == 0 && daylight == 0);
    tzset();
    CHECK("tzset leaves UTC", strcmp(tzname[0], "UTC") == 0 && strcmp(tzname[1], "UTC") == 0 &&
          timezone == 0 && daylight == 0);
    for (i = 0; i < COUNT(times); i++) {
        for (j = 0; j < COUNT(convert); j++) {
            /* The 0x55 fill shows whether the converter set tm_gmtoff and tm_zone itself. */
            memset(&tm, 0x55, sizeof tm);
            convert[j](&times[i], &tm);
            CHECK("a converted record is UTC", tm.tm_gmtoff == 0 && tm.tm_zone && strcmp(tm.tm_zone, "UTC") == 0);
        }
        CHECK("gmtime's record", gmtime(&times[i])->tm_gmtoff == 0 && strcmp(gmtime(&times[i])->tm_zone, "UTC") == 0);
        CHECK("localtime's record", localtime(&times[i])->tm_gmtoff == 0 && strcmp(localtime(&times[i])->tm_zone, "UTC") == 0);
        /* tm holds localtime_r's result from the loop. A wrong offset and zone name are set, which
           timegm must overwrite. */
        tm.tm_gmtoff = 3600;
        tm.tm_zone = "CET";
        CHECK("timegm sets them too", timegm(&tm) == times[i] && tm.tm_gmtoff == 0 && strcmp(tm.tm_zone, "UTC") == 0);
        tm.tm_gmtoff = -3600;
        /* A null tm_zone must be replaced by mktime, or the strcmp after it could not succeed. */
        tm.tm_zone = 0;
        CHECK("mktime too", mktime(&tm) == times[i] && tm.tm_gmtoff == 0 && strcmp(tm.tm_zone, "UTC") == 0);
    }
}

int main(void)
{
    /* Until test_sleep installs its own handler and timer, a hang ends the process after 60
       seconds. */
    alarm(60);
    test_clocks();
    test_sleep();
    test_broken_down();
    test_normalise();
    test_strftime();
    test_strftime_wide();
    test_zone();
    return check_done("time");
}
