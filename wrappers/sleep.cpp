// sleep: whole seconds through nanosleep, which leaves the time still to
// sleep in the same record when a signal cuts it short.
#include <errno.h>
#include <time.h>
#include <unistd.h>

extern "C" unsigned int sleep(unsigned int seconds)
{
    struct timespec ts = {static_cast<time_t>(seconds), 0};
    if (nanosleep(&ts, &ts) == 0)
        return 0;
    if (errno == EINTR)
        return static_cast<unsigned int>(ts.tv_sec);   // the nanoseconds left are dropped
    return static_cast<unsigned int>(-1);
}
