/* grep [-E] [-i] [-v] [-c] [-n] [-q] PATTERNS [FILE...]: the lines that
   match one of the patterns (one per line of PATTERNS), basic expressions
   unless -E. -i ignores case, -v selects the lines that match none, -c
   counts them, -n numbers them, -q prints nothing and stops at the first.
   Exit status: 0 when a line was selected, 1 when none was, 2 on an error
   (with -q, a selected line still gives 0). */
#include <errno.h>
#include <fcntl.h>
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static regex_t *patterns;
static size_t pattern_count;
static int invert, count_only, numbers, quiet, several;

/* Compiles each line of the list; prints regerror's text on failure. */
static int compile(char *list, int flags)
{
    char *line;
    for (;;) {
        int rc;
        line = strsep(&list, "\n");
        if (!line)
            return 1;
        patterns = realloc(patterns, (pattern_count + 1) * sizeof *patterns);
        if (!patterns)
            return 0;
        rc = regcomp(&patterns[pattern_count], line, flags);
        if (rc != 0) {
            char message[128];
            regerror(rc, &patterns[pattern_count], message, sizeof message);
            fprintf(stderr, "grep: %s: %s\n", line, message);
            return 0;
        }
        pattern_count++;
    }
}

static int selected(const char *line)
{
    size_t i;
    for (i = 0; i < pattern_count; i++)
        if (regexec(&patterns[i], line, 0, 0, 0) == 0)
            return !invert;
    return invert;
}

/* One line read ahead of the rest: streams here are unbuffered, so the
   input goes through a buffer of our own. */
struct input {
    int fd;
    char *buffer;
    size_t size, start, end;
};

/* The next line without its newline, or null at the end. A last line
   without a newline counts. */
static char *next_line(struct input *in)
{
    for (;;) {
        char *line = in->buffer + in->start;
        char *newline = memchr(line, '\n', in->end - in->start);
        ssize_t n;
        if (newline) {
            *newline = 0;
            in->start = (size_t)(newline - in->buffer) + 1;
            return line;
        }
        memmove(in->buffer, line, in->end - in->start);
        in->end -= in->start;
        in->start = 0;
        if (in->end + 1 == in->size) {
            char *grown = realloc(in->buffer, in->size * 2);
            if (!grown) {
                fprintf(stderr, "grep: out of memory\n");
                exit(2);
            }
            in->buffer = grown;
            in->size *= 2;
        }
        n = read(in->fd, in->buffer + in->end, in->size - in->end - 1);
        if (n <= 0) {
            if (in->end == 0)
                return 0;
            in->buffer[in->end] = 0;
            in->start = in->end;
            return in->buffer;
        }
        in->end += (size_t)n;
    }
}

/* Searches one input; returns the number of selected lines. */
static long search(int fd, const char *name)
{
    struct input in = { 0, 0, 65536, 0, 0 };
    long selected_lines = 0, number = 0;
    char *line;
    in.fd = fd;
    in.buffer = malloc(in.size);
    if (!in.buffer) {
        fprintf(stderr, "grep: out of memory\n");
        exit(2);
    }
    while ((line = next_line(&in)) != 0) {
        number++;
        if (!selected(line))
            continue;
        selected_lines++;
        if (quiet)
            break;
        if (count_only)
            continue;
        if (several)
            printf("%s:", name);
        if (numbers)
            printf("%ld:", number);
        printf("%s\n", line);
    }
    if (count_only && !quiet) {
        if (several)
            printf("%s:", name);
        printf("%ld\n", selected_lines);
    }
    free(in.buffer);
    return selected_lines;
}

int main(int argc, char **argv)
{
    int flags = REG_NOSUB, c, error = 0, i;
    long total = 0;
    while ((c = getopt(argc, argv, "Eivcnq")) != -1) {
        switch (c) {
        case 'E': flags |= REG_EXTENDED; break;
        case 'i': flags |= REG_ICASE; break;
        case 'v': invert = 1; break;
        case 'c': count_only = 1; break;
        case 'n': numbers = 1; break;
        case 'q': quiet = 1; break;
        default:
            fprintf(stderr, "usage: grep [-E] [-i] [-v] [-c] [-n] [-q] PATTERNS [FILE...]\n");
            return 2;
        }
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: grep [-E] [-i] [-v] [-c] [-n] [-q] PATTERNS [FILE...]\n");
        return 2;
    }
    if (!compile(argv[optind++], flags))
        return 2;
    several = argc - optind > 1;
    if (optind == argc)
        total = search(0, "(standard input)");
    for (i = optind; i < argc && !(quiet && total > 0); i++) {
        int fd = open(argv[i], O_RDONLY);
        if (fd < 0) {
            fprintf(stderr, "grep: %s: %s\n", argv[i], strerror(errno));
            error = 1;
            continue;
        }
        total += search(fd, argv[i]);
        close(fd);
    }
    if (quiet && total > 0)
        return 0;
    return error ? 2 : total > 0 ? 0 : 1;
}
