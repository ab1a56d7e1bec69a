// inet_ntop: IPv4 and IPv6 addresses as text, in the caller's buffer.
#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>

// IPv6 text is always eight groups: zeros are never compressed.
extern "C" const char *inet_ntop(int af, const void *src, char *dst, socklen_t size)
{
    const unsigned char *b = static_cast<const unsigned char *>(src);
    int n;
    if (af == AF_INET) {
        n = snprintf(dst, size, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    } else if (af == AF_INET6) {
        unsigned g[8];
        for (int i = 0; i < 8; i++)
            g[i] = b[2 * i] << 8 | b[2 * i + 1];
        n = snprintf(dst, size, "%x:%x:%x:%x:%x:%x:%x:%x", g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]);
    } else {
        errno = EAFNOSUPPORT;
        return nullptr;
    }
    // The text and its terminator must fit; a cut text is no address.
    if (static_cast<unsigned>(n) < size)
        return dst;
    errno = ENOSPC;
    return nullptr;
}
