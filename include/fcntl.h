/* fcntl.h: opening files and descriptor control. */
#ifndef _FCNTL_H
#define _FCNTL_H
#include <bits/abi.h>
#include <bits/cdecl.h>

/* The two low bits hold the access mode, and O_RDONLY is 0, so test a mode as (flags & O_ACCMODE)
   == O_RDONLY; flags & O_RDONLY is always false. */
#define O_ACCMODE 00000003
#define O_RDONLY 00000000
#define O_WRONLY 00000001
#define O_RDWR 00000002
#define O_CREAT 00000100
#define O_EXCL 00000200
#define O_NOCTTY 00000400
#define O_TRUNC 00001000
#define O_APPEND 00002000
#define O_NONBLOCK 00004000
#define O_NDELAY O_NONBLOCK
#define O_DSYNC 00010000
#define O_ASYNC 00020000
#define O_DIRECT 00040000
#define O_LARGEFILE 00100000
#define O_DIRECTORY 00200000
#define O_NOFOLLOW 00400000
#define O_NOATIME 01000000
#define O_CLOEXEC 02000000
/* O_SYNC contains the O_DSYNC bit (04010000 includes 00010000), so flags & O_DSYNC is also true
   when O_SYNC was given. */
#define O_SYNC 04010000
#define O_PATH 010000000

/* The F_ commands are fcntl's second argument; F_GETFD and F_SETFD read and write the descriptor's
   own FD_CLOEXEC bit, which is not the O_CLOEXEC open flag. */
#define F_DUPFD 0
#define F_GETFD 1
#define F_SETFD 2
#define F_GETFL 3
#define F_SETFL 4
#define F_GETLK 12
#define F_SETLK 13
#define F_SETLKW 14
/* struct flock is already the 64-bit record, so the 64 commands are the same numbers. */
#define F_GETLK64 F_GETLK
#define F_SETLK64 F_SETLK
#define F_SETLKW64 F_SETLKW
#define F_SETOWN 8
#define F_GETOWN 9
#define F_SETSIG 10
#define F_GETSIG 11
#define F_DUPFD_CLOEXEC 1030
#define FD_CLOEXEC 1
#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2

/* the *at calls: a directory descriptor, or the working directory */
#define AT_FDCWD (-100)
#define AT_SYMLINK_NOFOLLOW 0x100
/* AT_REMOVEDIR and AT_EACCESS share 0x200; the call they are passed to tells them apart. */
#define AT_REMOVEDIR 0x200
#define AT_EACCESS 0x200
#define AT_SYMLINK_FOLLOW 0x400

/* the 64-bit lock record the kernel's fcntl takes on this target */
#define __TERN_FLOCK_MEMBERS \
    short l_type; \
    short l_whence; \
    off_t l_start; \
    off_t l_len; \
    pid_t l_pid;
/* l_type takes F_RDLCK, F_WRLCK or F_UNLCK; l_len 0 locks through the end of the file, however far
   it grows. */
struct flock {
    __TERN_FLOCK_MEMBERS
};

/* fallocate: keep the size when allocating past the end; free a range */
#define FALLOC_FL_KEEP_SIZE 0x01
#define FALLOC_FL_PUNCH_HOLE 0x02

__TERN_BEGIN
int open(const char *, int, ...);
int openat(int, const char *, int, ...);
int fcntl(int, int, ...);
int creat(const char *, mode_t);
/* Returns an error number rather than setting errno. */
int posix_fallocate(int, off_t, off_t);
int fallocate(int, int, off_t, off_t);
ssize_t readahead(int, off_t, size_t);
#ifdef __TERN_LARGEFILE64
/* It has the same members as struct flock, so both records have the same layout. */
struct flock64 {
    __TERN_FLOCK_MEMBERS
};
int open64(const char *, int, ...);
int openat64(int, const char *, int, ...);
int creat64(const char *, mode_t);
int posix_fallocate64(int, off64_t, off64_t);
int fallocate64(int, int, off64_t, off64_t);
#endif
__TERN_END
#endif
