// sleep: whole seconds through nanosleep, which leaves the time still to
// sleep in the same record when a signal cuts it short. The kernel takes at
// most INT_MAX seconds at once, so a longer sleep is made of such pieces.
#include <limits.h>
#include <time.h>
#include <unistd.h>

extern "C" unsigned int sleep(unsigned int seconds)
{
    while (seconds != 0) {
        unsigned int piece = seconds > INT_MAX ? INT_MAX : seconds;
        struct timespec ts = {static_cast<time_t>(piece), 0};
        // Ended early: the seconds still to sleep, the nanoseconds dropped
        // (a failure other than a signal leaves the record as it was).
        if (nanosleep(&ts, &ts) != 0)
            return seconds - piece + static_cast<unsigned int>(ts.tv_sec);
        seconds -= piece;
    }
    return 0;
}
