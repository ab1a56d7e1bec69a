// psignal: the text, a colon and the signal's description on standard
// error; only the description when the text is null or empty.
#include <signal.h>
#include <stdio.h>
#include <string.h>

extern "C" void psignal(int sig, const char *text)
{
    const char *separator = ": ";
    if (text == nullptr || *text == 0)
        text = separator = "";
    fprintf(stderr, "%s%s%s\n", text, separator, strsignal(sig));
}
