/* sys/mount.h: mounting file systems, and the requests to block devices. */
#ifndef _SYS_MOUNT_H
#define _SYS_MOUNT_H
#include <bits/cdecl.h>
#include <sys/ioctl.h>

/* mount's flags */
#define MS_RDONLY 1
#define MS_NOSUID 2
#define MS_NODEV 4
#define MS_NOEXEC 8
#define MS_SYNCHRONOUS 16
#define MS_REMOUNT 32
#define MS_MANDLOCK 64
#define MS_DIRSYNC 128
#define MS_NOSYMFOLLOW 256
#define MS_NOATIME 1024
#define MS_NODIRATIME 2048
#define MS_BIND 4096
#define MS_MOVE 8192
#define MS_REC 16384
#define MS_SILENT 32768
#define MS_VERBOSE MS_SILENT
#define MS_POSIXACL (1 << 16)
#define MS_UNBINDABLE (1 << 17)
#define MS_PRIVATE (1 << 18)
#define MS_SLAVE (1 << 19)
#define MS_SHARED (1 << 20)
#define MS_RELATIME (1 << 21)
#define MS_KERNMOUNT (1 << 22)
#define MS_I_VERSION (1 << 23)
#define MS_STRICTATIME (1 << 24)
#define MS_LAZYTIME (1 << 25)
#define MS_NOREMOTELOCK (1 << 27)
#define MS_NOSEC (1 << 28)
#define MS_BORN (1 << 29)
#define MS_ACTIVE (1 << 30)
#define MS_NOUSER (1U << 31)
/* what a remount may change */
#define MS_RMT_MASK (MS_RDONLY | MS_SYNCHRONOUS | MS_MANDLOCK | MS_I_VERSION | MS_LAZYTIME)
/* the mark that old programs put in the high 16 bits, which the kernel drops */
#define MS_MGC_VAL 0xc0ed0000
#define MS_MGC_MSK 0xffff0000

/* umount2's flags */
#define MNT_FORCE 1
#define MNT_DETACH 2
#define MNT_EXPIRE 4
#define UMOUNT_NOFOLLOW 8

/* Requests to a block device, by ioctl (type 0x12). The sizes in the
   numbers of the last three are those of a pointer-sized word, whatever
   the argument: the kernel's numbers are made that way. */
#define BLKROSET _IO(0x12, 93)          /* read-only or not: an int */
#define BLKROGET _IO(0x12, 94)
#define BLKRRPART _IO(0x12, 95)         /* read the partition table again */
#define BLKGETSIZE _IO(0x12, 96)        /* the size in 512-byte sectors: an unsigned long */
#define BLKFLSBUF _IO(0x12, 97)         /* write back and drop the buffers */
#define BLKRASET _IO(0x12, 98)          /* the read-ahead, in sectors */
#define BLKRAGET _IO(0x12, 99)
#define BLKFRASET _IO(0x12, 100)
#define BLKFRAGET _IO(0x12, 101)
#define BLKSECTSET _IO(0x12, 102)
#define BLKSECTGET _IO(0x12, 103)       /* the most sectors of one request */
#define BLKSSZGET _IO(0x12, 104)        /* the logical sector size: an int */
#define BLKBSZGET _IOR(0x12, 112, size_t)
#define BLKBSZSET _IOW(0x12, 113, size_t)
#define BLKGETSIZE64 _IOR(0x12, 114, size_t)   /* the size in bytes: a 64-bit value */
#define BLKDISCARD _IO(0x12, 119)
#define BLKIOMIN _IO(0x12, 120)
#define BLKIOOPT _IO(0x12, 121)
#define BLKALIGNOFF _IO(0x12, 122)
#define BLKPBSZGET _IO(0x12, 123)       /* the physical sector size */
#define BLKDISCARDZEROES _IO(0x12, 124)
#define BLKSECDISCARD _IO(0x12, 125)
#define BLKROTATIONAL _IO(0x12, 126)
#define BLKZEROOUT _IO(0x12, 127)

__TERN_BEGIN
int mount(const char *, const char *, const char *, unsigned long, const void *);
int umount2(const char *, int);
/* umount */
int umount(const char *);
__TERN_END
#endif
