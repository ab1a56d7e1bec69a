// bindresvport: binds a socket to a free port from 768 to 1023.
#include <errno.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "internal/base.h"

static_assert(sizeof(struct sockaddr_in) == 16 && __builtin_offsetof(struct sockaddr_in, sin_addr) == 4);

namespace rt {
namespace {
// The next port to try, in host order; 0 until the first call. It moves on
// only past ports whose bind failed, so a later call starts where the last
// one succeeded (a port now taken, most likely, and skipped in turn).
constinit u16 port_cursor = 0;
}
}

extern "C" int bindresvport(int sd, struct sockaddr_in *sin)
{
    using rt::port_cursor;
    struct sockaddr_in wildcard = {};
    if (sin == nullptr) {
        wildcard.sin_family = AF_INET;
        sin = &wildcard;
    } else if (sin->sin_family != AF_INET) {
        errno = EPFNOSUPPORT;
        return -1;
    }
    if (port_cursor == 0)
        port_cursor = static_cast<rt::u16>(static_cast<rt::u32>(getpid()) % 256 + 768);
    // 256 attempts: every port of the range once, whatever the failures. A
    // bind that succeeds after failed ones leaves errno as the caller had it.
    int errno_before = errno;
    for (int attempt = 0; attempt < 256; attempt++) {
        if (port_cursor == 1024)
            port_cursor = 768;
        sin->sin_port = htons(port_cursor);
        if (bind(sd, reinterpret_cast<struct sockaddr *>(sin), sizeof *sin) == 0) {
            errno = errno_before;
            return 0;
        }
        port_cursor++;
    }
    return -1;      // errno from the last bind
}
