// if_nametoindex and if_indextoname: an interface's index from its name and
// back, asked of the kernel through a socket of the caller's own.
#include <net/if.h>
#include <errno.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

static_assert(sizeof(struct ifreq) == 32 && sizeof(struct ifmap) == 16, "the kernel's request record");

namespace rt {
namespace {
// One interface request on a socket made for it; the request's errno
// survives the close.
int interface_request(unsigned long request, struct ifreq *ifr)
{
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int result = ioctl(fd, request, ifr);
    int saved = errno;
    close(fd);
    errno = saved;
    return result;
}
}
}

// A name too long to be any interface's is not cut down to another's.
extern "C" unsigned int if_nametoindex(const char *name)
{
    struct ifreq ifr = {};
    size_t length = strlen(name);
    if (length >= IF_NAMESIZE) {
        errno = ENODEV;
        return 0;
    }
    memcpy(ifr.ifr_name, name, length);
    if (rt::interface_request(SIOCGIFINDEX, &ifr) != 0)
        return 0;
    return static_cast<unsigned int>(ifr.ifr_ifindex);
}

// The kernel's "no such device" is the standard's ENXIO here.
extern "C" char *if_indextoname(unsigned int index, char *name)
{
    struct ifreq ifr = {};
    ifr.ifr_ifindex = static_cast<int>(index);
    if (rt::interface_request(SIOCGIFNAME, &ifr) != 0) {
        if (errno == ENODEV)
            errno = ENXIO;
        return nullptr;
    }
    memcpy(name, ifr.ifr_name, IF_NAMESIZE);
    return name;
}
