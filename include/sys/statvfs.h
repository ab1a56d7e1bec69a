/* sys/statvfs.h: file-system statistics in the portable record. */
#ifndef _SYS_STATVFS_H
#define _SYS_STATVFS_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define __TERN_STATVFS_MEMBERS \
    unsigned long f_bsize;      /* the preferred transfer size */ \
    unsigned long f_frsize;     /* the unit of f_blocks, f_bfree and f_bavail */ \
    fsblkcnt_t f_blocks; \
    fsblkcnt_t f_bfree; \
    fsblkcnt_t f_bavail;        /* free to an unprivileged user */ \
    fsfilcnt_t f_files; \
    fsfilcnt_t f_ffree; \
    fsfilcnt_t f_favail; \
    unsigned long f_fsid; \
    unsigned long f_flag;       /* ST_* */ \
    unsigned long f_namemax;
struct statvfs {
    __TERN_STATVFS_MEMBERS
};

/* The mount flags the kernel reports in f_flag */
#define ST_RDONLY 0x0001
#define ST_NOSUID 0x0002
#define ST_NODEV 0x0004
#define ST_NOEXEC 0x0008
#define ST_SYNCHRONOUS 0x0010
#define ST_MANDLOCK 0x0040
#define ST_NOATIME 0x0400
#define ST_NODIRATIME 0x0800
#define ST_RELATIME 0x1000
#define ST_NOSYMFOLLOW 0x2000

__TERN_BEGIN
int statvfs(const char *__restrict, struct statvfs *__restrict);
int fstatvfs(int, struct statvfs *);
#ifdef __TERN_LARGEFILE64
struct statvfs64 {
    __TERN_STATVFS_MEMBERS
};
int statvfs64(const char *__restrict, struct statvfs64 *__restrict);
int fstatvfs64(int, struct statvfs64 *);
#endif
__TERN_END
#endif
