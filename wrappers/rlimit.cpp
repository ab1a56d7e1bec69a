// getrlimit and setrlimit: the caller's own limits through prlimit64, which
// takes and gives 64-bit values, so no limit is cut to 31 or 32 bits.
#include <sys/resource.h>

static_assert(sizeof(struct rlimit) == 16, "the kernel's rlimit64 record");

extern "C" int getrlimit(int resource, struct rlimit *rlim) { return prlimit(0, resource, nullptr, rlim); }
extern "C" int setrlimit(int resource, const struct rlimit *rlim) { return prlimit(0, resource, rlim, nullptr); }
