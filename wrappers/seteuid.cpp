// The effective identities alone: the real ones are left as they are (-1).
#include <unistd.h>

extern "C" int seteuid(uid_t uid) { return setreuid(static_cast<uid_t>(-1), uid); }
extern "C" int setegid(gid_t gid) { return setregid(static_cast<gid_t>(-1), gid); }
