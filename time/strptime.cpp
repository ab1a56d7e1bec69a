// strptime: text read back into broken-down time, in the C locale.
#include <time.h>
#include <ctype.h>
#include "time/internal.h"

namespace rt {
namespace {
// The fields as one array: the words of struct tm in their order, then what
// is settled only at the end (the century of %C, the year of %y, the week
// of %U or %W), and a slot for what is read and checked only. The record is copied in and copied back only on success,
// so a mismatch leaves it as it was.
enum Field { sec, min, hour, mday, mon, year, wday, yday, isdst, gmtoff, zone, century, year_in_century, week, none };
struct ScanState {
    int field[none + 1];
    u32 given;                  // 1 << Field for each field a conversion set
    u32 second_form;            // 1 << Field when %I set the hour, %W the week
    bool afternoon;
    bool has(Field f) const { return (given >> f & 1) != 0; }
    void set(Field f, int v) { field[f] = v; given |= 1u << f; }
};
static_assert(sizeof(struct tm) == 11 * sizeof(int) && __builtin_offsetof(struct tm, tm_gmtoff) == gmtoff * sizeof(int) &&
                  __builtin_offsetof(struct tm, tm_zone) == zone * sizeof(int),
              "struct tm is nine ints, the offset and the zone's name, in order, each a word");

const char *skip_space(const char *s)
{
    while (isspace(static_cast<u8>(*s)))
        s++;
    return s;
}

bool digit(char c) { return static_cast<u8>(c - '0') < 10; }

// The index of the name that s starts with, whole or its first three
// letters, in either case; s advances past it. -1 when none.
int scan_name(const char *&s, const char *const *names, int count)
{
    for (int i = 0; i < count; i++) {
        const char *name = names[i];
        int n = 0;
        while (name[n] != 0 && (s[n] | 0x20) == (name[n] | 0x20))   // names are letters only
            n++;
        if (name[n] == 0 || n >= 3) {
            s += name[n] == 0 ? n : 3;
            return i;
        }
    }
    return -1;
}

// The numeric conversions: the field each sets and its bounds (the least is
// 0 or 1); the most digits read are those of the upper bound. %G, %g and %V
// are read and checked only.
constexpr char numeric_letters[] = "deCyYGgmjHIMSUWVuw";
constexpr u8 numeric_field[] = {mday, mday, century, year_in_century, year, none, none, mon, yday,
                                hour, hour, min, sec, week, week, none, wday, wday};
constexpr u16 numeric_high[] = {31, 31, 99, 99, 9999, 9999, 99, 12, 366, 23, 12, 59, 61, 53, 53, 53, 7, 6};
constexpr u32 bits_of(const char *letters)
{
    u32 bits = 0;
    for (; *letters != 0; letters++)
        for (u32 i = 0; numeric_letters[i] != 0; i++)
            bits |= numeric_letters[i] == *letters ? 1u << i : 0;
    return bits;
}
constexpr u32 least_one = bits_of("demjIu");       // counted from 1
constexpr u32 stored_from_0 = bits_of("mj");       // the month and the day of the year
constexpr u32 high_is_0 = bits_of("Iu");           // 12 o'clock is hour 0, day 7 is Sunday
constexpr u32 second_forms = bits_of("IW");
static_assert(sizeof numeric_field == sizeof numeric_letters - 1 && sizeof numeric_high == sizeof numeric_field * 2);

// Leading white space, then digits while there is room for them: a digit
// that would take the value past the bound is left for what follows, so
// "45" as a day of the month is 4 and then 5, and "007" is 00 and then 7.
const char *scan_number(const char *s, u32 i, int &value)
{
    s = skip_space(s);
    int v = 0, power = 1, high = numeric_high[i];
    if (!digit(*s))
        return nullptr;
    do {
        v = v * 10 + (*s++ - '0');
        power *= 10;
    } while (power <= high && v * 10 <= high && digit(*s));
    value = v;
    return v >= static_cast<int>(least_one >> i & 1) && v <= high ? s : nullptr;
}

const char *scan_numeric(const char *s, u32 i, ScanState &st)
{
    int v;
    if ((s = scan_number(s, i, v)) == nullptr)
        return nullptr;
    v -= stored_from_0 >> i & 1;
    if (numeric_letters[i] == 'Y')
        v -= 1900;
    if ((high_is_0 >> i & 1) != 0 && v == numeric_high[i])
        v = 0;
    u32 field = numeric_field[i];
    st.second_form = (st.second_form & ~(1u << field)) | (second_forms >> i & 1) << field;
    st.set(static_cast<Field>(field), v);
    return s;
}

// %s: seconds from the epoch, which set every field of the record.
const char *scan_seconds(const char *s, ScanState &st)
{
    s = skip_space(s);
    if (!digit(*s))
        return nullptr;
    u32 v = 0;
    while (digit(*s)) {
        if (v > 0x7fffffff / 10)
            return nullptr;
        v = v * 10 + (*s++ - '0');
        if (v > 0x7fffffff)
            return nullptr;
    }
    time_t t = static_cast<time_t>(v);
    struct tm tm;
    gmtime_r(&t, &tm);
    __builtin_memcpy(st.field, &tm, sizeof tm);
    return s;
}

// The number the two digits at s make; -1 when they are not two digits.
int two_digits(const char *s) { return digit(s[0]) && digit(s[1]) ? (s[0] - '0') * 10 + s[1] - '0' : -1; }

// %z: "Z", or a sign and two digits of hours, then optionally two of
// minutes (below 60), with or without a colon: the offset east of UTC in
// seconds.
[[gnu::noinline]] const char *scan_offset(const char *s, ScanState &st)
{
    s = skip_space(s);
    int v = 0;
    if (*s == 'Z') {
        s++;
    } else {
        char sign = *s;
        int hours = two_digits(s + 1);
        if ((sign != '+' && sign != '-') || hours < 0)
            return nullptr;
        s += 3;
        const char *m = s + (*s == ':');
        int minutes = two_digits(m);
        if (minutes > 59)
            return nullptr;
        if (minutes >= 0)
            s = m + 2;
        v = (hours * 60 + (minutes >= 0 ? minutes : 0)) * (sign == '-' ? -60 : 60);
    }
    st.set(gmtoff, v);
    return s;
}

// %a, %b and %p, which read a name.
[[gnu::noinline]] const char *scan_named(const char *s, char c, ScanState &st)
{
    constexpr const char *halves[] = {"AM", "PM"};
    bool day = (c | 0x20) == 'a', half = c == 'p';
    int v = scan_name(s, day ? weekday_names : half ? halves : month_names, day ? 7 : half ? 2 : 12);
    if (v < 0)
        return nullptr;
    if (half)
        st.afternoon = v == 1;
    else
        st.set(day ? wday : mon, v);
    return s;
}

const char *scan(const char *s, const char *f, ScanState &st);

// Out of line, as are the larger readers it picks from: inlined into one
// function with scan's loop they leave the compiler too few registers.
[[gnu::noinline]] const char *convert(const char *s, char c, ScanState &st)
{
    for (u32 i = 0; numeric_letters[i] != 0; i++)
        if (numeric_letters[i] == c)
            return scan_numeric(s, i, st);
    if (const char *expansion = composite(c))
        return scan(s, expansion, st);
    if (c == 'a' || c == 'A' || c == 'b' || c == 'B' || c == 'h' || c == 'p')
        return scan_named(s, c, st);
    if (c == 'n' || c == 't')
        return skip_space(s);
    if (c == 's')
        return scan_seconds(s, st);
    if (c == 'z')
        return scan_offset(s, st);
    return c == '%' && *s == '%' ? s + 1 : nullptr;
}

// White space in the format takes any amount of it, none included; an E or
// O modifier is accepted and ignored (the C locale has no alternative
// forms), and so is a field width.
const char *scan(const char *s, const char *f, ScanState &st)
{
    for (; *f != 0 && s != nullptr; f++) {
        if (isspace(static_cast<u8>(*f))) {
            s = skip_space(s);
        } else if (*f != '%') {
            s = *s == *f ? s + 1 : nullptr;
        } else {
            while (digit(f[1]))
                f++;
            if (f[1] == 'E' || f[1] == 'O')
                f++;
            if (f[1] == 0)
                return nullptr;
            s = convert(s, *++f, st);
        }
    }
    return s;
}

// The month and day of the year's day field[yday]. A month starts fewer
// than 366 days after January 1st, so the distance fits an int.
void date_of_yday(int *f, i64 full_year, i64 january_first)
{
    int month = 12, start;
    do
        start = static_cast<int>(days_from_civil(full_year, --month) - january_first);
    while (month > 0 && start > f[yday]);
    f[mon] = month;
    f[mday] = f[yday] - start + 1;
}

// What the conversions settle together: the year from %C and %y, the hour
// from %I and %p; then the fields a date implies. A month (with the day of
// the month as given or as it was) gives the weekday and the day of the
// year; a day of the year, or a week with its weekday, given with a year
// gives the month and the day. Fields given are never overwritten.
void finish(ScanState &st)
{
    int *f = st.field;
    if (st.has(century))
        f[year] = f[century] * 100 + (st.has(year_in_century) ? f[year_in_century] : 0) - 1900;
    else if (st.has(year_in_century))
        f[year] = f[year_in_century] + (f[year_in_century] < 69 ? 100 : 0);
    if (st.afternoon && (st.second_form >> hour & 1) != 0)
        f[hour] += 12;
    bool have_year = (st.given & (1u << year | 1u << century | 1u << year_in_century)) != 0;
    i64 full_year = i64{f[year]} + 1900;
    i64 january_first = days_from_civil(full_year, 0);
    int first_weekday = floor_mod(january_first + 4, 7);   // of January 1st; 1970-01-01 was a Thursday
    if (st.has(week) && st.has(wday) && have_year) {
        // Both in range here: a week starts on weekday `first`, 0 or 1.
        int first = st.second_form >> week & 1;
        f[yday] = (7 + first - first_weekday) % 7 + (f[week] - 1) * 7 + (f[wday] + 7 - first) % 7;
        st.given |= 1u << yday;
    }
    if (st.has(yday) && have_year && !(st.has(mon) && st.has(mday))) {
        date_of_yday(f, full_year, january_first);
        st.given |= 1u << mon;
    }
    if (!st.has(mon))
        return;
    // The day of the month may be any int the record held: taken mod 7 (or
    // mod 2^32) before it is added, it cannot overflow.
    int start = static_cast<int>(days_from_civil(full_year, f[mon]) - january_first);   // from January 1st
    if (!st.has(wday))
        f[wday] = mod7(first_weekday + start + f[mday] % 7 - 1);
    if (!st.has(yday))
        f[yday] = static_cast<int>(static_cast<u32>(start) + f[mday] - 1);
}
}
}

// Fields the format does not name are left as they were, except those a
// date implies (see finish); on a mismatch the record is left as it was.
extern "C" char *strptime(const char *s, const char *format, struct tm *tm)
{
    rt::ScanState st{};
    __builtin_memcpy(st.field, tm, sizeof *tm);
    s = rt::scan(s, format, st);
    if (s == nullptr)
        return nullptr;
    rt::finish(st);
    __builtin_memcpy(tm, st.field, sizeof *tm);
    return const_cast<char *>(s);
}
