/* bits/abi.h: the types whose size and layout the kernel ABI fixes. */
#ifndef _BITS_ABI_H
#define _BITS_ABI_H

typedef __SIZE_TYPE__ size_t;
typedef __PTRDIFF_TYPE__ ptrdiff_t;
typedef int ssize_t;
typedef int pid_t;
typedef unsigned int uid_t;
typedef unsigned int gid_t;
typedef unsigned int id_t;
typedef unsigned int mode_t;
typedef unsigned int nlink_t;
typedef unsigned int useconds_t;
typedef int suseconds_t;
typedef long time_t;
typedef long clock_t;
typedef int clockid_t;
typedef unsigned int socklen_t;
typedef unsigned short sa_family_t;
__extension__ typedef long long __tern_i64;
__extension__ typedef unsigned long long __tern_u64;
typedef __tern_i64 off_t;
typedef __tern_i64 loff_t;
typedef __tern_i64 blkcnt_t;
typedef __tern_u64 fsblkcnt_t;    /* 64-bit counts: no overflow on large file systems */
typedef __tern_u64 fsfilcnt_t;
typedef __tern_u64 dev_t;
typedef __tern_u64 ino_t;
typedef __tern_u64 rlim_t;      /* the limits are always read and set as 64 bits */
typedef long blksize_t;
typedef unsigned long sigset_t;    /* one word: signal n is bit n-1 */
typedef char *caddr_t;
typedef int key_t;

/* The large-file names (open64, struct stat64, off64_t, ...), asked for by
   _LARGEFILE64_SOURCE or _GNU_SOURCE: the plain types are 64 bits already,
   so each is its plain name's twin. */
#if defined _LARGEFILE64_SOURCE || defined _GNU_SOURCE
#define __TERN_LARGEFILE64 1
typedef off_t off64_t;
typedef ino_t ino64_t;
typedef blkcnt_t blkcnt64_t;
typedef fsblkcnt_t fsblkcnt64_t;
typedef fsfilcnt_t fsfilcnt64_t;
#endif

#ifndef NULL
#ifdef __cplusplus
#if __cplusplus >= 201103L
#define NULL nullptr
#else
#define NULL 0L
#endif
#else
#define NULL ((void *)0)
#endif
#endif

#endif
