/* regex_lines.h: the body of the clients that match an expression against
   the lines of a 64 KiB text, as a line-oriented tool does: regcomp once,
   then one regexec per line, an iteration per line (after the last line the
   first comes again). The client defines PATTERN, CFLAGS, NMATCH, fill(),
   which writes the lines (each ends in a terminator: a line is the string
   regexec takes) and counts what a correct matcher finds in the whole text
   (the lines that match, and the sum of the lengths that the client's
   check() adds up), and check(). */
#include <regex.h>
#include <string.h>
#include "bench.h"

#define TEXT_SIZE 65536
#define MAX_LINES 8192

static char text[TEXT_SIZE + 256];
static unsigned long line_at[MAX_LINES], lines, used, want_matches, want_sum;
static unsigned long seed = 2463534242u;

/* A number below n from the generator. */
static unsigned long pick(unsigned long n)
{
    seed = bench_next(seed);
    return seed % n;
}

static void put(const char *s)
{
    while (*s != 0)
        text[used++] = *s++;
}

static void put_digits(unsigned long count)
{
    while (count-- > 0)
        text[used++] = (char)('0' + pick(10));
}

static const char *const prose[] = {
    "a", "about", "after", "all", "also", "an", "and", "any", "as", "at", "back", "be", "because", "but", "by",
    "can", "come", "could", "day", "do", "even", "first", "for", "from", "get", "give", "go", "good", "have",
    "he", "her", "him", "his", "how", "i", "if", "in", "into", "it", "its", "just", "know", "like", "look",
    "make", "me", "most", "my", "new", "no", "not", "now", "of", "on", "one", "only", "or", "other", "our",
    "out", "over", "people", "say", "see", "she", "so", "some", "take", "than", "that", "the", "their", "them",
    "then", "there", "these", "they", "think", "this", "time", "to", "two", "up", "us", "use", "want", "way",
    "we", "well", "what", "when", "which", "who", "will", "with", "work", "would", "year", "you", "your",
};

/* Words of ordinary prose up to about `length` bytes, without a newline. */
static void put_prose(unsigned long length)
{
    unsigned long start = used;
    do {
        if (used != start)
            text[used++] = ' ';
        put(prose[pick(sizeof prose / sizeof prose[0])]);
    } while (used - start < length);
}

static void fill(void);

/* Ends the line begun at line_at[lines]. */
static void end_line(void)
{
    text[used++] = 0;
    lines++;
}

static void begin_line(void) { line_at[lines] = used; }

static unsigned long check(const regmatch_t *m);

int main(int argc, char **argv)
{
    unsigned long i, l = 0, n = bench_count(argc, argv), matches = 0, sum = 0;
    regex_t re;
    regmatch_t m[NMATCH > 0 ? NMATCH : 1];
    fill();
    if (regcomp(&re, PATTERN, CFLAGS) != 0)
        return 1;
    /* The check covers the whole text twice: what the first pass leaves
       behind must not change the results of the second. */
    if (bench_checking(argc))
        n = 2 * lines;
    for (i = 0; i < n; i++) {
        if (regexec(&re, text + line_at[l], NMATCH, m, 0) == 0) {
            matches++;
            sum += check(m);
        }
        if (++l == lines)
            l = 0;
    }
    bench_sink = matches;
    if (bench_checking(argc))
        return matches != 2 * want_matches || sum != 2 * want_sum;
    return 0;
}
