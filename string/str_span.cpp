// str_span: span lengths by a table of the set's bytes, linear in both strings.
#include <string.h>
#include "string/internal.h"

size_t rt::str_span(const char *s, const char *set, int complement)
{
    u8 member[256];
    memset(member, 0, sizeof member);
    for (auto *p = reinterpret_cast<const u8 *>(set); *p != 0; p++)
        member[*p] = 1;
    // The terminator's entry always stops the run.
    member[0] = static_cast<u8>(complement);
    auto *p = reinterpret_cast<const u8 *>(s);
    size_t n = 0;
    while (member[p[n]] != complement)
        n++;
    return n;
}
