// umount: umount2 without flags.
#include <sys/mount.h>

extern "C" int umount(const char *target) { return umount2(target, 0); }
