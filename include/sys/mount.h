/* sys/mount.h: mounting file systems. */
#ifndef _SYS_MOUNT_H
#define _SYS_MOUNT_H
#include <bits/cdecl.h>
#define MS_RDONLY 1
#define MS_NOSUID 2
#define MS_NODEV 4
#define MS_NOEXEC 8
#define MS_SYNCHRONOUS 16
#define MS_REMOUNT 32
#define MS_MANDLOCK 64
#define MS_DIRSYNC 128
#define MS_NOATIME 1024
#define MS_NODIRATIME 2048
#define MS_BIND 4096
#define MS_MOVE 8192
#define MS_REC 16384
#define MS_SILENT 32768
#define MS_PRIVATE (1 << 18)
#define MS_SLAVE (1 << 19)
#define MS_SHARED (1 << 20)
#define MNT_FORCE 1
#define MNT_DETACH 2
#define MNT_EXPIRE 4
#define UMOUNT_NOFOLLOW 8
__TERN_BEGIN
int mount(const char *, const char *, const char *, unsigned long, const void *);
int umount2(const char *, int);
/* umount */
int umount(const char *);
__TERN_END
#endif
