/* regex_words_groups: which of 50 words a line holds and where, 2 entries
   of pmatch asked. */
#define CFLAGS REG_EXTENDED
#define NMATCH 2
#include "regex_words.h"

static unsigned long check(const regmatch_t *m) { return (unsigned long)(m[1].rm_eo - m[1].rm_so); }
