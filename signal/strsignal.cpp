// strsignal: the description from signal_names, or "signal N" built in a
// buffer of its own that the next such call overwrites.
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <tern.h>

namespace rt {
constinit char strsignal_buffer[20] = {};
}

extern "C" char *strsignal(int sig)
{
    unsigned n = static_cast<unsigned>(sig);
    if (n < 32 && signal_names[n] != nullptr)
        return const_cast<char *>(signal_names[n]);
    snprintf(rt::strsignal_buffer, sizeof rt::strsignal_buffer, "signal %u", n);
    return rt::strsignal_buffer;
}
