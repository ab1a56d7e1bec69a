/* netinet/in.h: Internet addresses, socket addresses and byte order. */
#ifndef _NETINET_IN_H
#define _NETINET_IN_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <stdint.h>
#include <sys/socket.h>

typedef uint16_t in_port_t;
typedef uint32_t in_addr_t;

/* Addresses in network byte order: the bytes in the order they are written. */
struct in_addr {
    in_addr_t s_addr;
};

struct in6_addr {
    uint8_t s6_addr[16];
};

struct sockaddr_in {
    sa_family_t sin_family;
    in_port_t sin_port;
    struct in_addr sin_addr;
    unsigned char sin_zero[8];
};

struct sockaddr_in6 {
    sa_family_t sin6_family;
    in_port_t sin6_port;
    uint32_t sin6_flowinfo;
    struct in6_addr sin6_addr;
    uint32_t sin6_scope_id;
};

/* In host byte order, like every s_addr constant. */
#define INADDR_ANY ((in_addr_t)0x00000000)
#define INADDR_BROADCAST ((in_addr_t)0xffffffff)
#define INADDR_NONE ((in_addr_t)0xffffffff)
#define INADDR_LOOPBACK ((in_addr_t)0x7f000001)

#define IN6ADDR_ANY_INIT { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } }
#define IN6ADDR_LOOPBACK_INIT { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 } }

#define INET_ADDRSTRLEN 16
#define INET6_ADDRSTRLEN 46

#define IPPROTO_IP 0
#define IPPROTO_ICMP 1
#define IPPROTO_IGMP 2
#define IPPROTO_TCP 6
#define IPPROTO_UDP 17
#define IPPROTO_IPV6 41
#define IPPROTO_ICMPV6 58
#define IPPROTO_SCTP 132
#define IPPROTO_RAW 255

__TERN_BEGIN
/* Byte order: this machine is little-endian, the network big-endian; each
   conversion is its own inverse. */
__TERN_INLINE uint16_t htons(uint16_t __x) { return (uint16_t)(__x << 8 | __x >> 8); }
__TERN_INLINE uint16_t ntohs(uint16_t __x) { return (uint16_t)(__x << 8 | __x >> 8); }
__TERN_INLINE uint32_t htonl(uint32_t __x)
{
    return __x >> 24 | (__x >> 8 & 0xff00u) | (__x << 8 & 0xff0000u) | __x << 24;
}
__TERN_INLINE uint32_t ntohl(uint32_t __x) { return htonl(__x); }

int bindresvport(int, struct sockaddr_in *);
__TERN_END
#endif
