// inet_pton: IPv4 text through inet_aton, IPv6 text in two passes.
#include <arpa/inet.h>
#include <errno.h>
#include "ctype/internal.h"

namespace rt {
namespace {
// IPv6 text: hexadecimal groups and colons, nothing else. The first pass
// checks the whole text, so that dst is written only for valid text.
int ipv6_from_text(const u8 *src, u8 *dst)
{
    u32 colons = 0, doubles = 0;
    for (const u8 *p = src; *p != 0; p++) {
        if (*p == ':') {
            colons++;
            doubles += p[1] == ':';
        } else if ((char_class(*p) & class_xdigit) == 0) {
            return 0;
        }
    }
    if (colons > 7 || doubles > 1 || (doubles == 0 && colons != 7))
        return 0;

    // The double colon stands for the zero groups that make eight: with at
    // most seven colons the index reaches exactly 7 at the end.
    u32 group[8] = {};
    u32 index = 0;
    for (const u8 *p = src; *p != 0; p++) {
        u32 c = *p;
        if (c == ':') {
            index = p[1] == ':' ? index + 8 - colons : index + 1;
        } else {
            u32 d = c - '0' <= 9 ? c - '0' : (c | 0x20) - 'a' + 10;
            group[index] = (group[index] << 4 | d) & 0xffff;    // keeps the last four digits
        }
    }
    for (int i = 0; i < 8; i++) {
        dst[2 * i] = static_cast<u8>(group[i] >> 8);
        dst[2 * i + 1] = static_cast<u8>(group[i]);
    }
    return 1;
}
}
}

extern "C" int inet_pton(int af, const char *src, void *dst)
{
    if (af == AF_INET)
        return inet_aton(src, static_cast<struct in_addr *>(dst));
    if (af != AF_INET6) {
        errno = EAFNOSUPPORT;
        return -1;
    }
    return rt::ipv6_from_text(reinterpret_cast<const rt::u8 *>(src), static_cast<rt::u8 *>(dst));
}
