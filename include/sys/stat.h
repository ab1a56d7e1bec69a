/* sys/stat.h: file status, as the kernel's 64-bit stat record of 32-bit x86. */
#ifndef _SYS_STAT_H
#define _SYS_STAT_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

/* The members, named once for struct stat and struct stat64. */
#define __TERN_STAT_MEMBERS \
    dev_t st_dev; \
    unsigned int __st_pad0; \
    unsigned int __st_ino32;       /* the low 32 bits; st_ino holds all 64 */ \
    mode_t st_mode; \
    nlink_t st_nlink; \
    uid_t st_uid; \
    gid_t st_gid; \
    dev_t st_rdev; \
    unsigned int __st_pad1; \
    off_t st_size; \
    blksize_t st_blksize; \
    blkcnt_t st_blocks; \
    struct timespec st_atim;       /* the kernel's seconds and nanoseconds pairs */ \
    struct timespec st_mtim; \
    struct timespec st_ctim; \
    ino_t st_ino;
/* struct stat and struct stat64 are built from the same member list, so their layouts match. That
   layout is the kernel's record, so the members must keep their order. */
struct stat {
    __TERN_STAT_MEMBERS
};
/* These names are macros, so any identifier spelled st_atime, st_mtime or st_ctime, even a local
   variable, expands to a member access. */
#define st_atime st_atim.tv_sec
#define st_mtime st_mtim.tv_sec
#define st_ctime st_ctim.tv_sec

/* The file type is a 4-bit value under S_IFMT, not a set of flags. Test it with the S_IS macros: a
   socket's 0140000 contains S_IFDIR's 0040000 bit, so testing (m & S_IFDIR) would wrongly match
   it. */
#define S_IFMT 0170000
#define S_IFSOCK 0140000
#define S_IFLNK 0120000
#define S_IFREG 0100000
#define S_IFBLK 0060000
#define S_IFDIR 0040000
#define S_IFCHR 0020000
#define S_IFIFO 0010000
#define S_ISUID 04000
#define S_ISGID 02000
#define S_ISVTX 01000
#define S_IRWXU 00700
#define S_IRUSR 00400
#define S_IWUSR 00200
#define S_IXUSR 00100
#define S_IRWXG 00070
#define S_IRGRP 00040
#define S_IWGRP 00020
#define S_IXGRP 00010
#define S_IRWXO 00007
#define S_IROTH 00004
#define S_IWOTH 00002
#define S_IXOTH 00001
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
#define S_ISREG(m) (((m) & S_IFMT) == S_IFREG)
#define S_ISDIR(m) (((m) & S_IFMT) == S_IFDIR)
#define S_ISCHR(m) (((m) & S_IFMT) == S_IFCHR)
#define S_ISBLK(m) (((m) & S_IFMT) == S_IFBLK)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)

/* utimensat and futimens: a tv_nsec that sets the time to now, or keeps it */
#define UTIME_NOW ((1L << 30) - 1)
/* Both values are above 999999999, the largest valid nanosecond count (2^30 is 1073741824), so
   neither can be mistaken for a real time. */
#define UTIME_OMIT ((1L << 30) - 2)

__TERN_BEGIN
int stat(const char *__restrict, struct stat *__restrict);
/* lstat reports a symbolic link itself rather than the file it points to. */
int lstat(const char *__restrict, struct stat *__restrict);
int fstat(int, struct stat *);
int chmod(const char *, mode_t);
int fchmod(int, mode_t);
int mkdir(const char *, mode_t);
int mknod(const char *, mode_t, dev_t);
/* umask returns the previous mask; there is no error result. */
mode_t umask(mode_t);
/* A relative path is resolved from the directory descriptor, and the last argument takes AT_
   flags. */
int fstatat(int, const char *__restrict, struct stat *__restrict, int);
int fchmodat(int, const char *, mode_t, int);
int mkdirat(int, const char *, mode_t);
int mknodat(int, const char *, mode_t, dev_t);
/* Element 0 is the access time and element 1 the modification time; a null array sets both to now. */
int utimensat(int, const char *, const struct timespec [2], int);
int futimens(int, const struct timespec [2]);
int mkfifo(const char *, mode_t);
int mkfifoat(int, const char *, mode_t);
#ifdef __TERN_LARGEFILE64
struct stat64 {
    __TERN_STAT_MEMBERS
};
int stat64(const char *__restrict, struct stat64 *__restrict);
int lstat64(const char *__restrict, struct stat64 *__restrict);
int fstat64(int, struct stat64 *);
int fstatat64(int, const char *__restrict, struct stat64 *__restrict, int);
#endif
__TERN_END
#endif
