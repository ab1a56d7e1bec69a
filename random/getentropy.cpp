// getentropy: a buffer filled from the kernel's random source, or a failure.
#include <errno.h>
#include <limits.h>
#include <sys/random.h>
#include <unistd.h>

// The kernel gives up to 256 bytes in one piece once its source is ready,
// but a signal may cut a wait for it short: go on until all are there.
extern "C" int getentropy(void *buffer, size_t length)
{
    if (length > GETENTROPY_MAX) {
        errno = EINVAL;
        return -1;
    }
    int saved = errno;
    for (size_t done = 0; done < length;) {
        ssize_t n = getrandom(static_cast<char *>(buffer) + done, length - done, 0);
        if (n < 0) {
            if (errno != EINTR)
                return -1;
            continue;
        }
        done += static_cast<size_t>(n);
    }
    errno = saved;
    return 0;
}
