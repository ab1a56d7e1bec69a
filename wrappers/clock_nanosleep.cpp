// clock_nanosleep: the kernel's call, with the error as its result rather
// than in errno, which stays as it was.
#include <errno.h>
#include <tern.h>
#include <time.h>

extern "C" int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request, struct timespec *remain)
{
    int saved = errno;
    if (raw_clock_nanosleep(clock, flags, request, remain) == 0)
        return 0;
    int error = errno;
    errno = saved;
    return error;
}
