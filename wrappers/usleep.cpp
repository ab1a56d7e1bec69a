// usleep: sleeps the whole time, resuming after every signal with what the
// kernel left in the record.
#include <errno.h>
#include <time.h>
#include <unistd.h>

extern "C" int usleep(useconds_t usec)
{
    struct timespec ts = {static_cast<time_t>(usec / 1000000), static_cast<long>(usec % 1000000 * 1000)};
    int saved = errno;
    int r;
    while ((r = nanosleep(&ts, &ts)) != 0 && errno == EINTR) {
    }
    // The interruptions were not failures of usleep.
    if (r == 0)
        errno = saved;
    return r;
}
