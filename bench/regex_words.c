/* regex_words: whether a line holds one of 50 words, REG_NOSUB. */
#define CFLAGS (REG_EXTENDED | REG_NOSUB)
#define NMATCH 0
#include "regex_words.h"

static unsigned long check(const regmatch_t *m)
{
    (void)m;
    return 0;
}
