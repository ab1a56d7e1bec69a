// strftime: broken-down time as text, in the C locale and UTC.
#include <time.h>
#include "time/internal.h"

namespace rt {
namespace {
// Where the text goes. The count stops at size, which then means the text
// (with its NUL) did not fit: it never wraps, and no field costs more than
// the room left, however wide.
struct TimeOutput {
    char *buffer;
    u32 size, count;
    void put(char c) { if (count < size) buffer[count++] = c; }
    void put_text(const char *s, u32 n) { while (n-- != 0) put(*s++); }
    void fill(char c, u32 n) { while (n-- != 0 && count < size) buffer[count++] = c; }
};

// One conversion: its flag ('0', '+' or 0), its field width (0 when none
// was given; one that no buffer could hold stops at 2^32 - 1) and the
// conversion character.
struct TimeSpec {
    char flag;
    u32 width;
    char conversion;
};

void format(TimeOutput &out, const char *f, const struct tm &tm);

// A name, whole or its first three letters; "?" for a field out of range.
void put_name(TimeOutput &out, const char *const *names, int count, int index, bool whole)
{
    if (index < 0 || index >= count) {
        out.put('?');
        return;
    }
    const char *name = names[index];
    u32 n = 0;
    while (name[n] != 0)
        n++;
    out.put_text(name, whole ? n : 3);
}

// A number in at least `width` characters, its sign included. Zeros go
// between the sign and the digits, spaces before the sign. With the '+'
// flag a year (or century) that has more than `plus_over` digits, or a
// field wider than that, is marked with '+': the expanded form of a year.
void put_number(TimeOutput &out, i64 value, u32 width, char pad, bool plus, u32 plus_over)
{
    char digits[20];
    u32 n = 0;
    u64 magnitude = value < 0 ? 0 - static_cast<u64>(value) : static_cast<u64>(value);
    do {
        digits[n++] = static_cast<char>('0' + divide(magnitude, 10));
    } while (magnitude != 0);
    char sign = value < 0 ? '-' : plus && (n > plus_over || width > plus_over) ? '+' : 0;
    u32 used = n + (sign != 0), fill = width > used ? width - used : 0;
    if (pad == ' ') {
        out.fill(' ', fill);
        fill = 0;
    }
    if (sign != 0)
        out.put(sign);
    out.fill('0', fill);
    while (n != 0)
        out.put(digits[--n]);
}

// The ISO 8601 week-based year and week: weeks start on Monday, and week 1
// is the one that holds the year's first Thursday.
struct IsoWeek {
    i64 year;
    int week;
};
bool has_53_weeks(i64 year, int january_first)   // Monday 0
{
    return january_first == 3 || (january_first == 2 && leap_year(year));
}
IsoWeek iso_week(const struct tm &tm)
{
    i64 year = i64{tm.tm_year} + 1900;
    int weekday = mod7(tm.tm_wday + 6);
    int week = (tm.tm_yday - weekday + 10) / 7;
    int january_first = mod7(weekday - tm.tm_yday);
    if (week < 1) {
        year--;
        week = has_53_weeks(year, mod7(january_first - 1 - leap_year(year))) ? 53 : 52;
    } else if (week == 53 && !has_53_weeks(year, january_first)) {
        year++;
        week = 1;
    }
    return {year, week};
}

// The century and the last two digits, taken so that 100 * century + last
// rebuilds the year also before year 0.
i64 century(i64 year) { return floor_div(year, 100); }
int last_two(i64 year) { return floor_mod(year, 100); }

// The number a numeric conversion prints and its default width; false when
// the conversion is not numeric.
struct Numeric {
    i64 value;
    u32 width;
};
// The conversions that print a field of the record as it stands (the day
// of the year and the month counted from 1): the field, its default width.
constexpr char field_letters[] = "deHjmMSw";
constexpr u8 field_at[] = {__builtin_offsetof(struct tm, tm_mday), __builtin_offsetof(struct tm, tm_mday),
                           __builtin_offsetof(struct tm, tm_hour), __builtin_offsetof(struct tm, tm_yday),
                           __builtin_offsetof(struct tm, tm_mon),  __builtin_offsetof(struct tm, tm_min),
                           __builtin_offsetof(struct tm, tm_sec),  __builtin_offsetof(struct tm, tm_wday)};
constexpr u8 field_width[] = {2, 2, 2, 3, 2, 2, 2, 1};
constexpr u32 from_one = 1u << 3 | 1u << 4;     // %j and %m
static_assert(sizeof field_at == sizeof field_letters - 1 && sizeof field_width == sizeof field_at);

// Out of line: inlined into format it leaves that loop too few registers.
[[gnu::noinline]] bool numeric(char c, const struct tm &tm, Numeric &n)
{
    for (u32 i = 0; field_letters[i] != 0; i++) {
        if (field_letters[i] == c) {
            int value = *reinterpret_cast<const int *>(reinterpret_cast<const char *>(&tm) + field_at[i]);
            n = {value + static_cast<int>(from_one >> i & 1), field_width[i]};
            return true;
        }
    }
    i64 year = i64{tm.tm_year} + 1900;
    switch (c) {
    case 'C': n = {century(year), 2}; return true;
    case 'G': n = {iso_week(tm).year, 1}; return true;
    case 'g': n = {last_two(iso_week(tm).year), 2}; return true;
    case 'I': n = {tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12, 2}; return true;
    case 's': n = {seconds_of(tm), 1}; return true;
    case 'u': n = {tm.tm_wday == 0 ? 7 : tm.tm_wday, 1}; return true;
    case 'U': n = {(tm.tm_yday + 7 - tm.tm_wday) / 7, 2}; return true;
    case 'V': n = {iso_week(tm).week, 2}; return true;
    case 'W': n = {(tm.tm_yday + 7 - mod7(tm.tm_wday + 6)) / 7, 2}; return true;
    case 'y': n = {last_two(year), 2}; return true;
    case 'Y': n = {year, 1}; return true;
    default: return false;
    }
}

// A given width replaces the default one; only years and centuries take
// the '+' flag.
void put_numeric(TimeOutput &out, const TimeSpec &spec, const Numeric &n)
{
    char c = spec.conversion;
    char pad = spec.flag != 0 ? '0' : c == 'e' ? ' ' : '0';
    u32 plus_over = c == 'C' ? 2 : 4;
    bool plus = spec.flag == '+' && (c == 'C' || c == 'Y' || c == 'G');
    put_number(out, n.value, spec.width != 0 ? spec.width : n.width, pad, plus, plus_over);
}

// %F: the year as %+4Y, or, with a flag or a width of x, as %Y with that
// flag and a width of x - 6 (x at least 6); then -%m-%d.
void put_date(TimeOutput &out, const TimeSpec &spec, const struct tm &tm)
{
    TimeSpec year = {'+', 4, 'Y'};
    if (spec.flag != 0 || spec.width != 0)
        year = {spec.flag, spec.width > 6 ? spec.width - 6 : 0, 'Y'};
    put_numeric(out, year, {i64{tm.tm_year} + 1900, 1});
    format(out, "-%m-%d", tm);
}

// The conversions that print text; false when c is none of them.
bool put_textual(TimeOutput &out, char c, const struct tm &tm)
{
    switch (c) {
    case 'a': case 'A': put_name(out, weekday_names, 7, tm.tm_wday, c == 'A'); return true;
    case 'b': case 'h': case 'B': put_name(out, month_names, 12, tm.tm_mon, c == 'B'); return true;
    case 'p': out.put_text(tm.tm_hour % 24 < 12 ? "AM" : "PM", 2); return true;
    case 'n': out.put('\n'); return true;
    case 't': out.put('\t'); return true;
    case '%': out.put('%'); return true;
    case 'z': out.put_text("+0000", 5); return true;
    case 'Z': out.put_text("UTC", 3); return true;
    default: return false;
    }
}

// Reads what follows a '%': an optional flag, a width, an E or O modifier
// (accepted and ignored: the C locale has no alternative forms) and the
// conversion. Returns the position after it.
const char *parse_spec(const char *f, TimeSpec &spec)
{
    spec.flag = *f == '0' || *f == '+' ? *f++ : 0;
    spec.width = 0;
    while (*f >= '0' && *f <= '9') {
        u32 digit = static_cast<u32>(*f++ - '0');
        spec.width = spec.width < 429496729 ? spec.width * 10 + digit : 0xffffffffu;
    }
    if (*f == 'E' || *f == 'O')
        f++;
    spec.conversion = *f;
    return *f != 0 ? f + 1 : f;
}

void convert(TimeOutput &out, const TimeSpec &spec, const struct tm &tm, const char *text, const char *end)
{
    Numeric n;
    char c = spec.conversion;
    if (c == 'F')
        put_date(out, spec, tm);
    else if (numeric(c, tm, n))
        put_numeric(out, spec, n);
    else if (const char *expansion = composite(c))
        format(out, expansion, tm);
    else if (!put_textual(out, c, tm))
        out.put_text(text, static_cast<u32>(end - text));   // unknown: copied as it stands
}

void format(TimeOutput &out, const char *f, const struct tm &tm)
{
    while (*f != 0) {
        if (*f != '%') {
            out.put(*f++);
            continue;
        }
        const char *text = f;
        TimeSpec spec;
        f = parse_spec(f + 1, spec);
        convert(out, spec, tm, text, f);
    }
}
}
}

// The text and its terminator must fit; otherwise the result is 0 and what
// the buffer holds is unspecified.
extern "C" size_t strftime(char *s, size_t max, const char *format, const struct tm *tm)
{
    rt::TimeOutput out = {s, max, 0};
    rt::format(out, format, *tm);
    if (out.count >= max)
        return 0;
    s[out.count] = 0;
    return out.count;
}
