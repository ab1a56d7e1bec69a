// confstr: the system's configuration strings, cut to the caller's buffer.
#include <errno.h>
#include <paths.h>
#include <string.h>
#include <unistd.h>

// The result is the size the whole string needs, its NUL included, whatever
// fits; only _CS_PATH is known.
extern "C" size_t confstr(int name, char *buf, size_t len)
{
    if (name != _CS_PATH) {
        errno = EINVAL;
        return 0;
    }
    strlcpy(buf, _PATH_DEFPATH, buf != nullptr ? len : 0);
    return sizeof _PATH_DEFPATH;
}
