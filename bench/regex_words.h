/* regex_words.h: an alternation of 50 words against 64 KiB of prose lines,
   a quarter of them with one of the words in them; the client defines
   CFLAGS and NMATCH. */
#define PATTERN "(error|warning|failure|timeout|refused|denied|overflow|corrupt|segfault|panic|" \
    "abort|fatal|critical|exception|invalid|missing|unknown|unreachable|deadlock|leak|" \
    "crash|broken|stale|retry|reset|dropped|lost|rejected|expired|unavailable|" \
    "disconnected|mismatch|malformed|truncated|unexpected|illegal|forbidden|conflict|violation|underflow|" \
    "exhausted|throttled|degraded|offline|halted|killed|terminated|suspended|blocked|interrupted)"
#include "regex_lines.h"

static const char *const words[] = {
    "error", "warning", "failure", "timeout", "refused", "denied", "overflow", "corrupt", "segfault", "panic",
    "abort", "fatal", "critical", "exception", "invalid", "missing", "unknown", "unreachable", "deadlock", "leak",
    "crash", "broken", "stale", "retry", "reset", "dropped", "lost", "rejected", "expired", "unavailable",
    "disconnected", "mismatch", "malformed", "truncated", "unexpected", "illegal", "forbidden", "conflict",
    "violation", "underflow", "exhausted", "throttled", "degraded", "offline", "halted", "killed", "terminated",
    "suspended", "blocked", "interrupted",
};

/* No word of the prose holds one of these. */
static void fill(void)
{
    while (used < TEXT_SIZE - 200) {
        begin_line();
        put_prose(10 + pick(40));
        if (pick(4) == 0) {
            const char *w = words[pick(50)];
            put(" "), put(w);
            want_matches++;
            want_sum += NMATCH > 1 ? strlen(w) : 0;
        }
        put(" ");
        put_prose(10 + pick(40));
        end_line();
    }
}
