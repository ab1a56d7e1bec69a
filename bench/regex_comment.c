/* regex_comment: whether a line is a comment, REG_NOSUB, over 64 KiB of a
   configuration file: comments (some indented), blank lines and settings. */
#define PATTERN "^[[:space:]]*#"
#define CFLAGS (REG_EXTENDED | REG_NOSUB)
#define NMATCH 0
#include "regex_lines.h"

static const char *const keys[] = { "listen", "max_clients", "log_level", "root", "timeout", "user" };

static void fill(void)
{
    while (used < TEXT_SIZE - 200) {
        unsigned long kind = pick(8);
        begin_line();
        if (kind < 3) {
            put(kind == 2 ? "    # " : "# ");
            put_prose(10 + pick(60));
            want_matches++;
        } else if (kind == 3) {
            put(pick(2) ? "" : "  \t");
        } else {
            put(keys[pick(6)]), put(" = "), put_prose(5 + pick(20));
            if (kind == 7)
                put(" # "), put_prose(10);
        }
        end_line();
    }
}

static unsigned long check(const regmatch_t *m)
{
    (void)m;
    return 0;
}
