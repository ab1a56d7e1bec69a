/* regex_log: the parts of a log line, 8 entries of pmatch asked, over 64 KiB
   of log lines (a few at a level the expression leaves out, a few
   continuation lines). */
#define PATTERN "^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9:]+) (ERROR|WARN|INFO) \\[([a-z]+)\\] (.*)$"
#define CFLAGS REG_EXTENDED
#define NMATCH 8
#include "regex_lines.h"

static const char *const levels[] = { "INFO", "INFO", "INFO", "WARN", "WARN", "ERROR", "DEBUG", "DEBUG" };
static const char *const parts[] = { "net", "disk", "auth", "sched", "cache", "http", "db", "mail" };

static void fill(void)
{
    while (used < TEXT_SIZE - 200) {
        unsigned long start, level;
        begin_line();
        if (pick(16) == 0) {
            put("    at ");
            put_prose(30);
            end_line();
            continue;
        }
        put_digits(4), put("-"), put_digits(2), put("-"), put_digits(2), put(" ");
        put_digits(2), put(":"), put_digits(2), put(":"), put_digits(2), put(" ");
        level = pick(8);
        put(levels[level]), put(" ["), put(parts[pick(8)]), put("] ");
        start = used;
        put_prose(20 + pick(60));
        if (level < 6) {
            want_matches++;
            want_sum += strlen(levels[level]) + (used - start);
        }
        end_line();
    }
}

/* The level and the message. */
static unsigned long check(const regmatch_t *m)
{
    return (unsigned long)(m[5].rm_eo - m[5].rm_so + m[7].rm_eo - m[7].rm_so);
}
