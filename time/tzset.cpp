// tzset and the zone's variables: the one zone is UTC, without daylight
// saving time.
#include <time.h>
#include "time/internal.h"

namespace rt {
constinit char utc_name[4] = "UTC";
}

extern "C" {
constinit char *tzname[2] = {rt::utc_name, rt::utc_name};
constinit long timezone = 0;
constinit int daylight = 0;
}

// Nothing to read or to set: the variables hold UTC from the start.
extern "C" void tzset(void) {}
