// getpriority: the kernel answers 20 - nice (1 to 40) so that no priority
// looks like an error number; the caller gets the nice value back.
#include <sys/resource.h>
#include <tern.h>

extern "C" int getpriority(int which, id_t who)
{
    int raw = raw_getpriority(which, who);
    return raw < 0 ? -1 : 20 - raw;
}
