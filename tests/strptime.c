/* strptime: each conversion's text, bounds and field; white space; names in
   either case, whole or abbreviated; the century with %y; the hour with %p;
   the fields a date implies and the fields left alone; the offset of %z. asctime, ctime and
   their _r forms: the fixed 26-byte form, and records that do not fit it. */
#include <errno.h>
#include <string.h>
#include <time.h>
#include "check.h"

/* Chosen apart from every expected value in the table, so a field that still holds it after a call
   was not written by that call. */
#define X (-7)                                  /* a field the call must leave alone */

/* Each row gives an input, a format, the number of bytes strptime should consume, and the eight
   fields expected afterwards. For example, "monday x" with %a consumes 6 bytes, sets tm_wday to 1,
   and leaves the rest at X. */
static const struct {
    const char *text, *format;
    int used;                                   /* bytes read; -1: no match */
    /* These eight ints must stay consecutive and in this order, because test_conversions reads
       them as an array from &sec. Rows that set only a month expect wday and yday derived with X
       still in tm_mday and tm_year. For "Sept", September 1 of a common year is day 243, and day
       -7 of September gives 243 - 8 = 235. */
    int sec, min, hour, mday, mon, year, wday, yday;
} cases[] = {
    /* names: whole or the first three letters, in any case */
    { "Mon", "%A", 3, X, X, X, X, X, X, 1, X },
    { "monday x", "%a", 6, X, X, X, X, X, X, 1, X },
    { "MONDAY", "%A", 6, X, X, X, X, X, X, 1, X },
    { "Thurs", "%a", 3, X, X, X, X, X, X, 4, X },
    { "  Mon", "%a", -1, X, X, X, X, X, X, X, X },          /* names take no leading space */
    { "Mo", "%a", -1, X, X, X, X, X, X, X, X },
    { "Sept", "%b", 3, X, X, X, X, 8, X, 4, 235 },          /* a month gives weekday and day of year */
    { "September", "%b", 9, X, X, X, X, 8, X, 4, 235 },
    { "sep", "%B", 3, X, X, X, X, 8, X, 4, 235 },
    { "Jun", "%h", 3, X, X, X, X, 5, X, 3, 143 },
    /* numbers: leading space, at most the field's digits, within bounds */
    { "45", "%d", 1, X, X, X, 4, X, X, X, X },              /* 45 is past 31: the 5 is left */
    { "5x", "%d", 1, X, X, X, 5, X, X, X, X },
    { " 5", "%d", 2, X, X, X, 5, X, X, X, X },
    { "  5", "%e", 3, X, X, X, 5, X, X, X, X },
    { "0", "%d", -1, X, X, X, X, X, X, X, X },
    { "32", "%d", -1, X, X, X, X, X, X, X, X },
    { "-5", "%d", -1, X, X, X, X, X, X, X, X },
    { "007", "%d", -1, X, X, X, X, X, X, X, X },            /* two digits: 00 */
    { "12", "%Od", 2, X, X, X, 12, X, X, X, X },
    { "5", "%5d", 1, X, X, X, 5, X, X, X, X },
    { "13", "%m", -1, X, X, X, X, X, X, X, X },
    { "12", "%m", 2, X, X, X, X, 11, X, 4, 326 },
    { "24", "%H", -1, X, X, X, X, X, X, X, X },
    { "23", "%H", 2, X, X, 23, X, X, X, X, X },
    { "0", "%I", -1, X, X, X, X, X, X, X, X },
    { "13", "%I", -1, X, X, X, X, X, X, X, X },
    { "12", "%I", 2, X, X, 0, X, X, X, X, X },
    { "60", "%M", 1, X, 6, X, X, X, X, X, X },
    { "61", "%S", 2, 61, X, X, X, X, X, X, X },
    { "62", "%S", -1, X, X, X, X, X, X, X, X },
    { "366", "%j", 3, X, X, X, X, X, X, X, 365 },
    { "367", "%j", -1, X, X, X, X, X, X, X, X },
    { "0", "%j", -1, X, X, X, X, X, X, X, X },
    { "3", "%w", 1, X, X, X, X, X, X, 3, X },
    { "7", "%w", -1, X, X, X, X, X, X, X, X },
    { "7", "%u", 1, X, X, X, X, X, X, 0, X },
    { "0", "%u", -1, X, X, X, X, X, X, X, X },
    { "53", "%U", 2, X, X, X, X, X, X, X, X },
    { "54", "%W", -1, X, X, X, X, X, X, X, X },
    { "2020 20 53", "%G %g %V", 10, X, X, X, X, X, X, X, X },
    { "54", "%V", -1, X, X, X, X, X, X, X, X },
    /* years: %Y whole, %y 69-99 in 1900s and 00-68 in 2000s, %C its century */
    { "12345", "%Y", 4, X, X, X, X, X, -666, X, X },
    { "1999", "%EY", 4, X, X, X, X, X, 99, X, X },
    { "-1", "%Y", -1, X, X, X, X, X, X, X, X },
    { "69", "%y", 2, X, X, X, X, X, 69, X, X },
    { "68", "%y", 2, X, X, X, X, X, 168, X, X },
    { "00", "%y", 2, X, X, X, X, X, 100, X, X },
    { "19", "%C", 2, X, X, X, X, X, 0, X, X },
    { "20", "%C", 2, X, X, X, X, X, 100, X, X },
    { "19 5", "%C %y", 4, X, X, X, X, X, 5, X, X },
    { "5 19", "%y %C", 4, X, X, X, X, X, 5, X, X },
    /* %p moves %I's hour, in either order; %H it leaves */
    { "12:30 PM", "%I:%M %p", 8, X, 30, 12, X, X, X, X, X },
    { "12:30 am", "%I:%M %p", 8, X, 30, 0, X, X, X, X, X },
    { "1:30 pm", "%I:%M %p", 7, X, 30, 13, X, X, X, X, X },
    { "pm 1", "%p %I", 4, X, X, 13, X, X, X, X, X },
    { "13 PM", "%H %p", 5, X, X, 13, X, X, X, X, X },
    { "11 xm", "%I %p", -1, X, X, X, X, X, X, X, X },
    /* white space and ordinary characters */
    { "a  b", "a b", 4, X, X, X, X, X, X, X, X },
    { "ab", "a b", 2, X, X, X, X, X, X, X, X },
    { "a\t\n b", "a%nb", 5, X, X, X, X, X, X, X, X },
    { "ab", "a%tb", 2, X, X, X, X, X, X, X, X },
    { "A", "a", -1, X, X, X, X, X, X, X, X },
    { "%", "%%", 1, X, X, X, X, X, X, X, X },
    { " %", "%%", -1, X, X, X, X, X, X, X, X },
    { "x", " %n%tx", 1, X, X, X, X, X, X, X, X },
    { "abc", "", 0, X, X, X, X, X, X, X, X },
    { "x", "%Q", -1, X, X, X, X, X, X, X, X },
    { "", "%", -1, X, X, X, X, X, X, X, X },
    { "12", "%E", -1, X, X, X, X, X, X, X, X },
    /* composites */
    { "1:2:3", "%T", 5, 3, 2, 1, X, X, X, X, X },
    { "2024-02-29", "%F", 10, X, X, X, 29, 1, 124, 4, 59 },
    { "02/29/24", "%D", 8, X, X, X, 29, 1, 124, 4, 59 },
    { "Thu Feb 29 13:01:02 2024", "%c", 24, 2, 1, 13, 29, 1, 124, 4, 59 },
    { "02/29/24", "%x", 8, X, X, X, 29, 1, 124, 4, 59 },
    { "13:01:02", "%X", 8, 2, 1, 13, X, X, X, X, X },
    { "01:02:03 PM", "%r", 11, 3, 2, 13, X, X, X, X, X },
    { "13:01", "%R", 5, X, 1, 13, X, X, X, X, X },
    /* the dates a year implies with a day of the year, or with a week and weekday */
    { "2024 60", "%Y %j", 7, X, X, X, 29, 1, 124, 4, 59 },
    { "2024 3 1", "%Y %m %d", 8, X, X, X, 1, 2, 124, 5, 60 },
    { "2024", "%Y", 4, X, X, X, X, X, 124, X, X },
    { "2024 Mon", "%Y %a", 8, X, X, X, X, X, 124, 1, X },
    { "Sun 2024 10", "%a %Y %U", 11, X, X, X, 10, 2, 124, 0, 69 },
    { "1 2024 10", "%u %Y %W", 9, X, X, X, 4, 2, 124, 1, 63 },
};

/* Sets every field the tests look at, including tm_isdst, tm_gmtoff and tm_zone, to a known mark.
   A later comparison against X then shows exactly which fields a call wrote. */
static void fill(struct tm *tm)
{
    tm->tm_sec = tm->tm_min = tm->tm_hour = tm->tm_mday = tm->tm_mon = X;
    tm->tm_year = tm->tm_wday = tm->tm_yday = tm->tm_isdst = X;
    tm->tm_gmtoff = X;
    tm->tm_zone = "X";
}

/* Each row runs on a freshly marked record. The consumed length is checked first; only a
   successful match goes on to have its fields compared. */
static void test_conversions(void)
{
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        struct tm tm;
        char *end;
        int got[8], j, same = 1;
        fill(&tm);
        /* strptime returns a pointer just past the last byte it consumed, or null when the text
           does not match. */
        end = strptime(cases[i].text, cases[i].format, &tm);
        /* The result is turned into a count, with -1 standing for null, so a single integer
           comparison covers both success and failure. A wrong count skips the field check, because
           the fields would not mean anything. */
        if (!CHECK_INT(cases[i].format, end ? end - cases[i].text : -1, cases[i].used)) {
            check_put("  reading ");
            check_put(cases[i].text);
            check_put("\n");
            continue;
        }
        /* A failure that was expected is fully checked by now. Whether a failed call leaves the
           record untouched is tested in test_seconds instead. */
        if (!end)
            continue;
        /* got[] follows the same order as the row's fields from sec to yday, so got[j] pairs with
           (&cases[i].sec)[j]. */
        got[0] = tm.tm_sec, got[1] = tm.tm_min, got[2] = tm.tm_hour, got[3] = tm.tm_mday;
        got[4] = tm.tm_mon, got[5] = tm.tm_year, got[6] = tm.tm_wday, got[7] = tm.tm_yday;
        for (j = 0; j < 8; j++)
            same = same && got[j] == (&cases[i].sec)[j];
        /* No row's conversion should set tm_isdst, so it must still be X. */
        if (!CHECK(cases[i].format, same && tm.tm_isdst == X)) {
            check_put("  reading ");
            check_put(cases[i].text);
            check_put(", fields from tm_sec on:");
            /* Prints all eight fields in table order, so a failing row can be compared column by
               column with its entry. */
            for (j = 0; j < 8; j++) {
                check_put(" ");
                check_num(got[j]);
            }
            check_put("\n");
        }
    }
}

/* %z: seconds east of UTC into tm_gmtoff, every other field left alone. */
static void test_offsets(void)
{
    /* Each entry holds the text, the bytes %z should consume, and the expected tm_gmtoff. For
       example, "-05:30" gives -(5*3600 + 30*60) = -19800, and "+9959" gives 99*3600 + 59*60 =
       359940. Rows that should fail expect tm_gmtoff to stay X. */
    static const struct { const char *text; int used; long gmtoff; } offsets[] = {
        { "+0100", 5, 3600 },
        { "-05:30", 6, -19800 },
        { "+0530x", 5, 19800 },
        { "Z", 1, 0 },
        { " -1200", 6, -43200 },
        { "+01", 3, 3600 },                     /* minutes are optional */
        { "+01:x", 3, 3600 },                   /* the colon then belongs to what follows */
        { "+9959", 5, 359940 },
        { "+0560", -1, X },                     /* minutes below 60 */
        { "+1", -1, X },
        { "0100", -1, X },
    };
    unsigned int i;
    for (i = 0; i < COUNT(offsets); i++) {
        struct tm tm;
        char *end;
        fill(&tm);
        end = strptime(offsets[i].text, "%z", &tm);
        /* Only trailing text is left unread. " -1200" consumes 6 bytes, so leading white space is
           accepted before the sign. */
        CHECK_INT(offsets[i].text, end ? end - offsets[i].text : -1, offsets[i].used);
        CHECK_INT(offsets[i].text, tm.tm_gmtoff, offsets[i].gmtoff);
        /* Only tm_gmtoff may change: the hour, minute, tm_isdst and even tm_zone must keep their
           marks. */
        CHECK("nothing else", tm.tm_hour == X && tm.tm_min == X && tm.tm_isdst == X && strcmp(tm.tm_zone, "X") == 0);
    }
}

/* Checks %s as a whole UTC reading, then checks that a failed match leaves the record as it was,
   even for fields read before the mismatch. */
static void test_seconds(void)
{
    struct tm tm;
    fill(&tm);
    CHECK("%s reads the seconds", strptime("86400", "%s", &tm) != 0);
    /* 86400 seconds is exactly one day after the epoch, which is 2 January 1970. 1 January 1970
       was a Thursday (weekday 4), so the weekday becomes 5 and the day of the year becomes 1. */
    CHECK("%s sets every field", tm.tm_sec == 0 && tm.tm_min == 0 && tm.tm_hour == 0 && tm.tm_mday == 2 &&
          tm.tm_mon == 0 && tm.tm_year == 70 && tm.tm_wday == 5 && tm.tm_yday == 1 && tm.tm_isdst == 0);
    CHECK("a time in UTC", tm.tm_gmtoff == 0 && strcmp(tm.tm_zone, "UTC") == 0);
    /* The record is not remarked here. Only the null result is checked. */
    CHECK("%s takes no sign", strptime("-86400", "%s", &tm) == 0);
    /* Restores the marks so the next checks can tell whether a failed call wrote anything. */
    fill(&tm);
    /* %H reads 12, then %M meets "xx" and the whole call fails. */
    CHECK("a mismatch after a conversion", strptime("12:xx", "%H:%M", &tm) == 0);
    /* The hour parsed before the failure must not reach the record, so any field read is committed
       only when the entire format matches. */
    CHECK_INT("a mismatch leaves the record as it was", tm.tm_hour, X);
    /* %z reads "+0100" and the space matches, but %H fails at "x". tm_gmtoff must still hold the
       mark from the refill above. */
    CHECK("... an offset read before it too", strptime("+0100 x", "%z %H", &tm) == 0 && tm.tm_gmtoff == X);
}

static void test_asctime(void)
{
    /* Rows whose text fits in 26 bytes, including the newline and NUL. The year printed is tm_year
       + 1900, so 8099 gives 9999, -1900 gives 0 and -1901 gives -1. The shorter years are printed
       without padding, and second 60 is accepted. */
    static const struct { int sec, min, hour, mday, mon, year, wday; const char *want; } fits[] = {
        { 52, 3, 1, 16, 8, 73, 0, "Sun Sep 16 01:03:52 1973\n" },
        { 0, 0, 0, 6, 0, 8099, 6, "Sat Jan  6 00:00:00 9999\n" },
        { 60, 59, 23, 31, 11, -1900, 1, "Mon Dec 31 23:59:60 0\n" },
        { 0, 0, 0, 1, 0, -1901, 1, "Mon Jan  1 00:00:00 -1\n" },
    };
    /* Each row needs more than 26 bytes or has a field past its name table. Years 10000 and -1000
       need five characters, hour 100 needs three digits, and month 12 and weekday 7 are past the
       end of their names. */
    static const struct { int sec, min, hour, mday, mon, year, wday; } overflow[] = {
        { 0, 0, 0, 1, 0, 8100, 0 },              /* year 10000 */
        { 0, 0, 0, 1, 0, -2900, 0 },             /* year -1000 */
        { 0, 0, 100, 1, 0, 70, 0 },
        { 0, 0, 0, 1, 12, 70, 0 },
        { 0, 0, 0, 1, 0, 70, 7 },
    };
    /* The buffer is larger than 26 bytes, so anything written past the fixed form still lands
       inside it and can be seen. */
    char buf[40];
    unsigned int i;
    struct tm tm;
    time_t t;
    for (i = 0; i < COUNT(fits); i++) {
        fill(&tm);
        tm.tm_sec = fits[i].sec, tm.tm_min = fits[i].min, tm.tm_hour = fits[i].hour, tm.tm_mday = fits[i].mday;
        tm.tm_mon = fits[i].mon, tm.tm_year = fits[i].year, tm.tm_wday = fits[i].wday;
        /* Presetting the buffer to 'x' means CHECK_STR can pass only if the call wrote the
           terminator itself. */
        memset(buf, 'x', sizeof buf);
        CHECK("asctime_r gives its buffer", asctime_r(&tm, buf) == buf);
        CHECK_STR("asctime_r", buf, fits[i].want);
        /* asctime writes into its own buffer, not buf, and must produce the same text. */
        CHECK_STR("asctime", asctime(&tm), fits[i].want);
    }
    for (i = 0; i < COUNT(overflow); i++) {
        fill(&tm);
        tm.tm_sec = overflow[i].sec, tm.tm_min = overflow[i].min, tm.tm_hour = overflow[i].hour;
        tm.tm_mday = overflow[i].mday, tm.tm_mon = overflow[i].mon, tm.tm_year = overflow[i].year;
        tm.tm_wday = overflow[i].wday;
        memset(buf, 'x', sizeof buf);
        /* Cleared so that a stale EOVERFLOW left by an earlier call cannot satisfy the check. */
        errno = 0;
        CHECK("a record past 26 bytes fails", asctime_r(&tm, buf) == 0);
        CHECK_INT("with EOVERFLOW", errno, EOVERFLOW);
        /* Checks both the first byte and the byte where the terminator of a 26-byte record would
           go. */
        CHECK("and writes nothing", buf[0] == 'x' && buf[25] == 'x');
    }
    t = 0;
    /* The expected text is the UTC reading of second 0, so this run expects local time to be UTC. */
    CHECK_STR("ctime of the epoch", ctime(&t), "Thu Jan  1 00:00:00 1970\n");
    /* Both calls must return the same pointer, which means ctime formats into asctime's buffer. */
    CHECK("ctime and asctime share a buffer", ctime(&t) == asctime(gmtime(&t)));
    /* 0x7fffffff is the largest signed 32-bit second count. */
    t = 0x7fffffff;
    CHECK_STR("ctime_r of the last second", ctime_r(&t, buf), "Tue Jan 19 03:14:07 2038\n");
    /* Written as -0x7fffffff - 1 because the literal 0x80000000 has an unsigned type in C, and
       negating it would not give a negative value. */
    t = -0x7fffffff - 1;
    CHECK_STR("ctime_r of the first second", ctime_r(&t, buf), "Fri Dec 13 20:45:52 1901\n");
}

/* Runs the four groups in order and returns whatever check_done reports. */
int main(void)
{
    test_conversions();
    test_offsets();
    test_seconds();
    test_asctime();
    return check_done("strptime");
}
