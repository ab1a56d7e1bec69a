// getenv: the value of the first entry that is exactly the name and '='.
#include <stdlib.h>
#include <unistd.h>
#include "env/internal.h"

namespace rt {
namespace {
// The value in s when s, which begins with the name's first two bytes
// (the name's one byte and '=' for a one-byte name), is name=value.
[[gnu::always_inline]] inline char *value_of(const char *name, const char *s)
{
    if (name[1] == 0)
        return const_cast<char *>(s + 2);
    u32 i = 2;
    while (name[i] != 0 && s[i] == name[i])
        i++;
    return name[i] == 0 && s[i] == '=' ? const_cast<char *>(s + i + 1) : nullptr;
}
}
}

// The same test as strncmp(name, entry, strlen(name)) == 0 followed by '=',
// without a call per entry. Most entries differ from the name in their first
// byte, so the scan looks at that byte (then the second) alone, two slots a
// round; a second byte is read only after a first one that is not 0.
extern "C" char *getenv(const char *name)
{
    char **e = environ;
    if (e == nullptr)
        return nullptr;
    const char c0 = name[0];
    if (c0 == 0) {
        for (const char *s; (s = *e++) != nullptr;)
            if (*s == '=')
                return const_cast<char *>(s + 1);
        return nullptr;
    }
    const char c1 = name[1] != 0 ? name[1] : '=';
    for (;; e += 2) {
        const char *s = e[0];
        char *v;
        if (s == nullptr)
            return nullptr;
        if (__builtin_expect(s[0] == c0, 0) && s[1] == c1 && (v = rt::value_of(name, s)) != nullptr)
            return v;
        s = e[1];
        if (s == nullptr)
            return nullptr;
        if (__builtin_expect(s[0] == c0, 0) && s[1] == c1 && (v = rt::value_of(name, s)) != nullptr)
            return v;
    }
}
