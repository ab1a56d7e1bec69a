// perror: the text, a colon and the message of errno on standard error; the
// message alone for a null or empty text.
#include <errno.h>
#include <stdio.h>
#include <string.h>

extern "C" void perror(const char *text)
{
    // The message is taken before anything else can change errno.
    const char *message = strerror(errno);
    if (text == nullptr || *text == 0)
        fprintf(stderr, "%s\n", message);
    else
        fprintf(stderr, "%s: %s\n", text, message);
}
