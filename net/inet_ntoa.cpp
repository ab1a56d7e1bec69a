// inet_ntoa: dotted text of an IPv4 address, in a buffer each call reuses.
#include <arpa/inet.h>
#include <stdio.h>

namespace rt {
namespace {
// "255.255.255.255" and its terminator fill it exactly.
constinit char ntoa_buffer[16];
}
}

extern "C" char *inet_ntoa(struct in_addr in)
{
    const unsigned char *b = reinterpret_cast<const unsigned char *>(&in.s_addr);
    sprintf(rt::ntoa_buffer, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return rt::ntoa_buffer;
}
