// gethostname and getdomainname: one field of the kernel's utsname record,
// copied whole or not at all.
#include <errno.h>
#include <string.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {
using Field = char (utsname::*)[65];

int copy_name(char *dst, size_t size, Field field)
{
    struct utsname u;
    if (uname(&u) != 0)
        return -1;
    const char *name = u.*field;
    size_t len = strlen(name) + 1;
    // A truncated name could pass for another host's; refuse instead.
    if (size < len) {
        errno = EINVAL;
        return -1;
    }
    memcpy(dst, name, len);
    return 0;
}
}

extern "C" int gethostname(char *name, size_t size) { return copy_name(name, size, &utsname::nodename); }
extern "C" int getdomainname(char *name, size_t size) { return copy_name(name, size, &utsname::domainname); }
