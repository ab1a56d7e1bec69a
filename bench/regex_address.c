/* regex_address: where an address-like word is, 1 entry of pmatch asked,
   over 64 KiB of prose lines with an address now and then. */
#define PATTERN "[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}"
#define CFLAGS REG_EXTENDED
#define NMATCH 1
#include "regex_lines.h"

static const char *const users[] = { "jane", "john.smith", "ops", "m.garcia", "support+lists", "r2d2" };
static const char *const hosts[] = { "example.org", "mail.example.com", "host-7.example.net" };

static void fill(void)
{
    while (used < TEXT_SIZE - 200) {
        begin_line();
        put_prose(10 + pick(40));
        if (pick(8) == 0) {
            unsigned long start = used + 1;
            put(" "), put(users[pick(6)]), put("@"), put(hosts[pick(3)]);
            want_matches++;
            want_sum += used - start;
            put(" ");
        }
        put_prose(10 + pick(40));
        end_line();
    }
}

static unsigned long check(const regmatch_t *m) { return (unsigned long)(m[0].rm_eo - m[0].rm_so); }
