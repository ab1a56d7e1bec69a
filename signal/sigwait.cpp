// sigwait: the real-time wait, reporting a failure as its result and never
// through errno. A handler that interrupts the wait does not end it.
#include <errno.h>
#include <signal.h>

extern "C" int sigwait(const sigset_t *set, int *sig)
{
    int saved = errno, got;
    do
        got = sigwaitinfo(set, nullptr);
    while (got < 0 && errno == EINTR);
    int error = errno;
    errno = saved;
    if (got < 0)
        return error;
    *sig = got;
    return 0;
}
