/* copy: standard input to standard output, as a careful tool does it: a
   read or write error is reported with its reason and ends the program
   with status 1. Try `copy < copy.c > /dev/full`. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

int main(void)
{
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, stdin)) > 0)
        if (fwrite(buf, 1, n, stdout) != n)
            break;
    if (ferror(stdin)) {
        fprintf(stderr, "copy: read error: %s\n", strerror(errno));
        return 1;
    }
    /* Streams here are unbuffered, so a failed write has already been
       recorded; a buffered one would fail in fflush or fclose. */
    if (ferror(stdout) || fflush(stdout) == EOF || fclose(stdout) == EOF) {
        fprintf(stderr, "copy: write error: %s\n", strerror(errno));
        return 1;
    }
    return 0;
}
