// perror: the text, a colon and the message of errno on standard error.
#include <errno.h>
#include <stdio.h>
#include <string.h>

extern "C" void perror(const char *text)
{
    // The message is taken before anything else can change errno.
    const char *message = strerror(errno);
    fprintf(stderr, "%s: %s\n", text, message);
}
