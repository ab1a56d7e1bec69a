// getopt_long and getopt_long_only: "--name", "--name=value" and unambiguous
// abbreviations of the names (with the _only form, after one '-' too). Any
// other element, and the rest of a cluster, is getopt's; so are "--" and the
// first operand, which end the scan.
#include <getopt.h>
#include <string.h>
#include "env/internal.h"

namespace rt {
namespace {
// Whether c is one of the option letters (':' never is).
bool is_letter(const char *optstring, char c)
{
    return c != ':' && strchr(option_letters(optstring), c) != nullptr;
}

struct LongMatch {
    const struct option *found;
    int index;
    bool ambiguous;
};

// The option called name (length bytes): its exact name, or else the one
// name it begins. Several names it begins are ambiguous unless they all act
// alike (same argument rule, flag and value), when the first counts. A null
// table has no names.
LongMatch find_long(const struct option *options, const char *name, u32 length)
{
    LongMatch m = {nullptr, -1, false};
    for (int i = 0; length != 0 && options != nullptr && options[i].name != nullptr; i++) {
        const struct option &o = options[i];
        if (strncmp(o.name, name, length) != 0)
            continue;
        if (o.name[length] == 0)
            return {&o, i, false};
        if (m.found == nullptr)
            m = {&o, i, false};
        else if (o.has_arg != m.found->has_arg || o.flag != m.found->flag || o.val != m.found->val)
            m.ambiguous = true;
    }
    return m;
}

// Takes the long option whose argument (after "=") is value, or the next
// element when it requires one and value is null.
int take_long(char *const argv[], const char *letters, const struct option &o, int index, const char *value,
              int *longindex)
{
    optarg = nullptr;
    if (value != nullptr) {
        if (o.has_arg == no_argument) {
            optopt = o.val;
            return '?';
        }
        optarg = const_cast<char *>(value);
    } else if (o.has_arg == required_argument) {
        if (argv[optind] == nullptr) {
            optopt = o.val;
            return letters[0] == ':' ? ':' : '?';
        }
        optarg = argv[optind++];
    }
    if (longindex != nullptr)
        *longindex = index;
    if (o.flag == nullptr)
        return o.val;
    *o.flag = o.val;
    return 0;
}

// The element at optind as a long option named from name on. With
// single_dash, a name that matches nothing but starts with an option letter
// is getopt's cluster.
int long_option(int argc, char *const argv[], const char *optstring, const struct option *options,
                int *longindex, const char *name, bool single_dash)
{
    const char *equals = strchr(name, '=');
    u32 length = equals != nullptr ? static_cast<u32>(equals - name) : strlen(name);
    LongMatch m = find_long(options, name, length);
    if (m.found == nullptr && single_dash && is_letter(optstring, *name))
        return getopt(argc, argv, optstring);
    optind++;
    if (m.found == nullptr || m.ambiguous) {
        optopt = 0;
        return '?';
    }
    const char *value = equals != nullptr ? equals + 1 : nullptr;
    return take_long(argv, option_letters(optstring), *m.found, m.index, value, longindex);
}

int getopt_long_any(int argc, char *const argv[], const char *optstring, const struct option *options,
                    int *longindex, bool long_only)
{
    const char *arg = argv[optind];
    if (arg == nullptr || arg[0] != '-' || arg[1] == 0 || opt_inside(arg))
        return getopt(argc, argv, optstring);
    if (arg[1] == '-')
        return arg[2] == 0 ? getopt(argc, argv, optstring)
                           : long_option(argc, argv, optstring, options, longindex, arg + 2, false);
    // A lone letter that is an option is that option, even where a long
    // name starts with it.
    if (!long_only || (arg[2] == 0 && is_letter(optstring, arg[1])))
        return getopt(argc, argv, optstring);
    return long_option(argc, argv, optstring, options, longindex, arg + 1, true);
}
}
}

extern "C" int getopt_long(int argc, char *const argv[], const char *optstring, const struct option *options,
                           int *longindex)
{
    return rt::getopt_long_any(argc, argv, optstring, options, longindex, false);
}

extern "C" int getopt_long_only(int argc, char *const argv[], const char *optstring, const struct option *options,
                                int *longindex)
{
    return rt::getopt_long_any(argc, argv, optstring, options, longindex, true);
}
