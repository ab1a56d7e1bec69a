// Byte order between this little-endian machine and the big-endian network.
// Each conversion is its own inverse, so the network-to-host forms are the
// host-to-network ones under second names.
#include <netinet/in.h>

extern "C" uint16_t htons(uint16_t x) { return static_cast<uint16_t>(x << 8 | x >> 8); }
extern "C" uint16_t ntohs(uint16_t) __attribute__((alias("htons")));
extern "C" uint32_t htonl(uint32_t x) { return __builtin_bswap32(x); }
extern "C" uint32_t ntohl(uint32_t) __attribute__((alias("htonl")));
