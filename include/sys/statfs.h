/* sys/statfs.h: file-system statistics, as the kernel's 84-byte statfs64 record of 32-bit x86. */
#ifndef _SYS_STATFS_H
#define _SYS_STATFS_H
#include <bits/abi.h>
#include <bits/cdecl.h>

typedef struct {
    int __val[2];
} fsid_t;

/* Five 64-bit counts between 32-bit words, with no padding: 64-bit members
   are 4-byte aligned in records on this target. */
#define __TERN_STATFS_MEMBERS \
    unsigned long f_type; \
    unsigned long f_bsize; \
    __tern_u64 f_blocks; \
    __tern_u64 f_bfree; \
    __tern_u64 f_bavail; \
    __tern_u64 f_files; \
    __tern_u64 f_ffree; \
    fsid_t f_fsid; \
    unsigned long f_namelen; \
    unsigned long f_frsize; \
    unsigned long f_flags; \
    unsigned long f_spare[4];
struct statfs {
    __TERN_STATFS_MEMBERS
};

__TERN_BEGIN
int statfs(const char *, struct statfs *);
int fstatfs(int, struct statfs *);
#ifdef __TERN_LARGEFILE64
struct statfs64 {
    __TERN_STATFS_MEMBERS
};
int statfs64(const char *, struct statfs64 *);
int fstatfs64(int, struct statfs64 *);
#endif
__TERN_END
#endif
