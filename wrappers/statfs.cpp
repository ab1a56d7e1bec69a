// statfs and fstatfs: the 64-bit calls, which take the record's size.
#include <sys/statfs.h>
#include <tern.h>

static_assert(sizeof(struct statfs) == 84, "the kernel's statfs64 record of 32-bit x86");
static_assert(__builtin_offsetof(struct statfs, f_fsid) == 48);
static_assert(__builtin_offsetof(struct statfs, f_spare) == 68);

extern "C" int statfs(const char *path, struct statfs *buf) { return raw_statfs64(path, sizeof *buf, buf); }
extern "C" int fstatfs(int fd, struct statfs *buf) { return raw_fstatfs64(fd, sizeof *buf, buf); }
