// getopt: POSIX single-character options, clustered after one '-'. It never
// prints and never reorders argv; "--" and the first non-option end the scan.
// A leading '+' in the option string, which elsewhere asks for exactly that,
// is accepted and skipped.
#include <string.h>
#include <unistd.h>
#include "env/internal.h"

extern "C" {
constinit int optind = 1;
constinit char *optarg = nullptr;
constinit int optopt = 0;
// Nothing is ever printed, so this only keeps what a program stores.
constinit int opterr = 1;
}

namespace rt {
constinit const char *opt_cursor = nullptr;

bool opt_inside(const char *arg)
{
    auto at = reinterpret_cast<u32>(opt_cursor), start = reinterpret_cast<u32>(arg);
    return at > start && at < start + strlen(arg);
}
}

extern "C" int getopt(int, char *const argv[], const char *optstring)
{
    using rt::opt_cursor;
    optstring = rt::option_letters(optstring);
    const char *arg = argv[optind];
    if (arg == nullptr || arg[0] != '-' || arg[1] == 0)
        return -1;
    if (arg[1] == '-' && arg[2] == 0) {
        optind++;
        return -1;
    }
    // A cursor left in another element, or at the end of this one, starts
    // this element afresh: so does setting optind back to rescan.
    if (!rt::opt_inside(arg))
        opt_cursor = arg + 1;

    int c = static_cast<unsigned char>(*opt_cursor++);
    const char *letter = c != ':' ? strchr(optstring, c) : nullptr;
    if (letter == nullptr) {
        optopt = c;
        if (*opt_cursor == 0)
            optind++;
        return '?';
    }
    if (letter[1] == ':') {
        if (*opt_cursor != 0) {
            // The argument uses up the element: a rescan from optind 1, or
            // a later element that is the same string, starts afresh.
            optarg = const_cast<char *>(opt_cursor);
            opt_cursor = nullptr;
            optind++;
            return c;
        }
        if (argv[optind + 1] != nullptr) {
            optarg = argv[optind + 1];
            optind += 2;
            return c;
        }
        optind++;
        optopt = c;
        return optstring[0] == ':' ? ':' : '?';
    }
    if (*opt_cursor == 0)
        optind++;
    return c;
}
