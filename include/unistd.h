/* unistd.h: descriptors, files, processes and identities. */
#ifndef _UNISTD_H
#define _UNISTD_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define STDIN_FILENO 0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2
#define F_OK 0
#define X_OK 1
#define W_OK 2
#define R_OK 4
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2

/* a terminal's control character of this value is no key at all */
#define _POSIX_VDISABLE '\0'

/* What sysconf answers; any other name fails with EINVAL. */
#define _SC_ARG_MAX 0
#define _SC_CLK_TCK 1
#define _SC_HOST_NAME_MAX 2
#define _SC_NPROCESSORS_CONF 3
#define _SC_NPROCESSORS_ONLN 4
#define _SC_OPEN_MAX 5
#define _SC_PAGESIZE 6
#define _SC_PAGE_SIZE _SC_PAGESIZE
#define _SC_STREAM_MAX 7
#define _SC_CHILD_MAX 8
#define _SC_PHYS_PAGES 9
#define _SC_AVPHYS_PAGES 10
#define _SC_LOGIN_NAME_MAX 11
#define _SC_TTY_NAME_MAX 12
#define _SC_LINE_MAX 13
#define _SC_NGROUPS_MAX 14
#define _SC_SYMLOOP_MAX 15
#define _SC_GETPW_R_SIZE_MAX 16
#define _SC_GETGR_R_SIZE_MAX 17
#define _SC_RE_DUP_MAX 18
#define _SC_IOV_MAX 19
#define _SC_TZNAME_MAX 20
#define _SC_VERSION 21
#define _SC_2_VERSION 22
#define _SC_XOPEN_VERSION 23
#define _SC_MONOTONIC_CLOCK 24
#define _SC_SAVED_IDS 25
#define _SC_JOB_CONTROL 26
#define _SC_UIO_MAXIOV _SC_IOV_MAX
/* fixed limits of the utilities and the kernel */
#define _SC_BC_BASE_MAX 27
#define _SC_BC_DIM_MAX 28
#define _SC_BC_SCALE_MAX 29
#define _SC_BC_STRING_MAX 30
#define _SC_COLL_WEIGHTS_MAX 31
#define _SC_EXPR_NEST_MAX 32
#define _SC_CHARCLASS_NAME_MAX 33
#define _SC_RTSIG_MAX 34
#define _SC_TIMER_MAX 35
#define _SC_DELAYTIMER_MAX 36
#define _SC_MQ_OPEN_MAX 37
#define _SC_MQ_PRIO_MAX 38
#define _SC_SEM_NSEMS_MAX 39
#define _SC_SEM_VALUE_MAX 40
#define _SC_AIO_LISTIO_MAX 41
#define _SC_AIO_MAX 42
#define _SC_AIO_PRIO_DELTA_MAX 43
#define _SC_ATEXIT_MAX 44
#define _SC_SS_REPL_MAX 45
#define _SC_NZERO 46
#define _SC_MINSIGSTKSZ 47
#define _SC_SIGSTKSZ 48
#define _SC_XOPEN_XCU_VERSION 49
/* options: 200809 (or 1) for what this system offers, -1 for what it lacks */
#define _SC_2_C_BIND 50
#define _SC_2_C_DEV 51
#define _SC_2_CHAR_TERM 52
#define _SC_2_FORT_DEV 53
#define _SC_2_FORT_RUN 54
#define _SC_2_LOCALEDEF 55
#define _SC_2_SW_DEV 56
#define _SC_2_UPE 57
#define _SC_2_PBS 58
#define _SC_2_PBS_ACCOUNTING 59
#define _SC_2_PBS_CHECKPOINT 60
#define _SC_2_PBS_LOCATE 61
#define _SC_2_PBS_MESSAGE 62
#define _SC_2_PBS_TRACK 63
#define _SC_XOPEN_CRYPT 64
#define _SC_XOPEN_ENH_I18N 65
#define _SC_XOPEN_LEGACY 66
#define _SC_XOPEN_REALTIME 67
#define _SC_XOPEN_REALTIME_THREADS 68
#define _SC_XOPEN_SHM 69
#define _SC_XOPEN_STREAMS 70
#define _SC_XOPEN_UNIX 71
#define _SC_REGEXP 72
#define _SC_SHELL 73
#define _SC_ADVISORY_INFO 74
#define _SC_ASYNCHRONOUS_IO 75
#define _SC_CLOCK_SELECTION 76
#define _SC_CPUTIME 77
#define _SC_FSYNC 78
#define _SC_IPV6 79
#define _SC_MAPPED_FILES 80
#define _SC_MEMLOCK 81
#define _SC_MEMLOCK_RANGE 82
#define _SC_MEMORY_PROTECTION 83
#define _SC_MESSAGE_PASSING 84
#define _SC_PRIORITIZED_IO 85
#define _SC_PRIORITY_SCHEDULING 86
#define _SC_RAW_SOCKETS 87
#define _SC_REALTIME_SIGNALS 88
#define _SC_SEMAPHORES 89
#define _SC_SHARED_MEMORY_OBJECTS 90
#define _SC_SPAWN 91
#define _SC_SPORADIC_SERVER 92
#define _SC_SYNCHRONIZED_IO 93
#define _SC_TIMERS 94
#define _SC_TYPED_MEMORY_OBJECTS 95
#define _SC_V6_ILP32_OFF32 96
#define _SC_V6_ILP32_OFFBIG 97
#define _SC_V6_LP64_OFF64 98
#define _SC_V6_LPBIG_OFFBIG 99
#define _SC_V7_ILP32_OFF32 100
#define _SC_V7_ILP32_OFFBIG 101
#define _SC_V7_LP64_OFF64 102
#define _SC_V7_LPBIG_OFFBIG 103
/* from the resource limits, as the first eleven */
#define _SC_SIGQUEUE_MAX 104

/* What pathconf and fpathconf answer for a file */
#define _PC_LINK_MAX 0
#define _PC_MAX_CANON 1
#define _PC_MAX_INPUT 2
#define _PC_NAME_MAX 3
#define _PC_PATH_MAX 4
#define _PC_PIPE_BUF 5
#define _PC_CHOWN_RESTRICTED 6
#define _PC_NO_TRUNC 7
#define _PC_VDISABLE 8
#define _PC_SYNC_IO 9
#define _PC_ASYNC_IO 10
#define _PC_PRIO_IO 11
#define _PC_SOCK_MAXBUF 12
#define _PC_FILESIZEBITS 13
#define _PC_REC_INCR_XFER_SIZE 14
#define _PC_REC_MAX_XFER_SIZE 15
#define _PC_REC_MIN_XFER_SIZE 16
#define _PC_REC_XFER_ALIGN 17
#define _PC_ALLOC_SIZE_MIN 18
#define _PC_SYMLINK_MAX 19
#define _PC_2_SYMLINKS 20

/* What confstr answers */
#define _CS_PATH 0

__TERN_BEGIN
extern char **environ;

/* descriptors and file contents */
ssize_t read(int, void *, size_t);
ssize_t write(int, const void *, size_t);
int close(int);
int dup(int);
int dup2(int, int);
/* dup2 with O_CLOEXEC for the new descriptor; the same two fail with EINVAL */
int dup3(int, int, int);
int pipe(int [2]);
/* a pipe whose ends take O_CLOEXEC and O_NONBLOCK from the flags */
int pipe2(int [2], int);
int fsync(int);
int fdatasync(int);
ssize_t pread(int, void *, size_t, off_t);
ssize_t pwrite(int, const void *, size_t, off_t);
int ftruncate(int, off_t);
int truncate(const char *, off_t);

/* paths and file systems */
int access(const char *, int);
int chdir(const char *);
int fchdir(int);
int chroot(const char *);
int chown(const char *, uid_t, gid_t);
int fchown(int, uid_t, gid_t);
int lchown(const char *, uid_t, gid_t);
int link(const char *, const char *);
int symlink(const char *, const char *);
ssize_t readlink(const char *__restrict, char *__restrict, size_t);
int unlink(const char *);
int rmdir(const char *);
int faccessat(int, const char *, int, int);
int fchownat(int, const char *, uid_t, gid_t, int);
int linkat(int, const char *, int, const char *, int);
int symlinkat(const char *, int, const char *);
ssize_t readlinkat(int, const char *__restrict, char *__restrict, size_t);
int unlinkat(int, const char *, int);
void sync(void);

/* processes */
pid_t fork(void);
pid_t vfork(void);
int execve(const char *, char *const [], char *const []);
void _exit(int) __TERN_NORETURN;
pid_t getpid(void);
pid_t getppid(void);
pid_t getpgid(pid_t);
int setpgid(pid_t, pid_t);
pid_t getsid(pid_t);
pid_t setsid(void);
int nice(int);
int pause(void);
unsigned int alarm(unsigned int);

/* identities */
uid_t getuid(void);
uid_t geteuid(void);
gid_t getgid(void);
gid_t getegid(void);
int setuid(uid_t);
int setgid(gid_t);
int setreuid(uid_t, uid_t);
int setregid(gid_t, gid_t);
int setresuid(uid_t, uid_t, uid_t);
int getgroups(int, gid_t []);

/* system */
int sethostname(const char *, size_t);
int setdomainname(const char *, size_t);
int pivot_root(const char *, const char *);
int vhangup(void);

/* wrappers */
int setpgrp(void);
pid_t getpgrp(void);
unsigned int sleep(unsigned int);
int usleep(useconds_t);
int brk(void *);
void *sbrk(__INTPTR_TYPE__);
int gethostname(char *, size_t);
int getdomainname(char *, size_t);
char *getcwd(char *, size_t);
int seteuid(uid_t);
int setegid(gid_t);
int isatty(int);
off_t lseek(int, off_t, int);

/* any kernel call by its number (<sys/syscall.h>): up to six argument
   words, the result rule as for every call */
long syscall(long, ...);

/* system facts */
long sysconf(int);
int getpagesize(void);
long pathconf(const char *, int);
long fpathconf(int, int);
size_t confstr(int, char *, size_t);

/* terminals */
char *ttyname(int);
int ttyname_r(int, char *, size_t);
pid_t tcgetpgrp(int);
int tcsetpgrp(int, pid_t);
/* a line typed after the prompt with echo off, at most 127 bytes of it kept
   (in static storage) */
char *getpass(const char *);

/* the user logged in on this session */
char *getlogin(void);
int getlogin_r(char *, size_t);

/* program execution */
int execl(const char *, const char *, ...);
int execle(const char *, const char *, ...);
int execlp(const char *, const char *, ...);
int execv(const char *, char *const []);
int execvp(const char *, char *const []);
int execvpe(const char *, char *const [], char *const []);
int daemon(int, int);

/* option parsing */
extern int optind;
extern char *optarg;
extern int optopt;
extern int opterr;
int getopt(int, char *const [], const char *);

/* up to GETENTROPY_MAX (256) bytes from the kernel's random source */
int getentropy(void *, size_t);

#ifdef __TERN_LARGEFILE64
off64_t lseek64(int, off64_t, int);
ssize_t pread64(int, void *, size_t, off64_t);
ssize_t pwrite64(int, const void *, size_t, off64_t);
int ftruncate64(int, off64_t);
int truncate64(const char *, off64_t);
#endif
__TERN_END
#endif
