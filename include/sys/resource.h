/* sys/resource.h: resource usage and scheduling priority. */
#ifndef _SYS_RESOURCE_H
#define _SYS_RESOURCE_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

struct rusage {
    struct timeval ru_utime;
    struct timeval ru_stime;
    long ru_maxrss;
    long ru_ixrss;
    long ru_idrss;
    long ru_isrss;
    long ru_minflt;
    long ru_majflt;
    long ru_nswap;
    long ru_inblock;
    long ru_oublock;
    long ru_msgsnd;
    long ru_msgrcv;
    long ru_nsignals;
    long ru_nvcsw;
    long ru_nivcsw;
};

#define RUSAGE_SELF 0
#define RUSAGE_CHILDREN (-1)
#define RUSAGE_THREAD 1

/* Resource limits, 64 bits each. */
struct rlimit {
    rlim_t rlim_cur;
    rlim_t rlim_max;
};

#define RLIM_INFINITY (~(rlim_t)0)
#define RLIM_SAVED_MAX RLIM_INFINITY
#define RLIM_SAVED_CUR RLIM_INFINITY
#define RLIMIT_CPU 0
#define RLIMIT_FSIZE 1
#define RLIMIT_DATA 2
#define RLIMIT_STACK 3
#define RLIMIT_CORE 4
#define RLIMIT_RSS 5
#define RLIMIT_NPROC 6
#define RLIMIT_NOFILE 7
#define RLIMIT_MEMLOCK 8
#define RLIMIT_AS 9
#define RLIMIT_LOCKS 10
#define RLIMIT_SIGPENDING 11
#define RLIMIT_MSGQUEUE 12
#define RLIMIT_NICE 13
#define RLIMIT_RTPRIO 14
#define RLIMIT_RTTIME 15
#define RLIMIT_NLIMITS 16
#define RLIM_NLIMITS RLIMIT_NLIMITS
#define PRIO_PROCESS 0
#define PRIO_PGRP 1
#define PRIO_USER 2

__TERN_BEGIN
int getrlimit(int, struct rlimit *);
int setrlimit(int, const struct rlimit *);
/* Reads (when the last record is not null) and then sets (when the third is
   not null) a limit of the process given (0: the caller). */
int prlimit(pid_t, int, const struct rlimit *, struct rlimit *);
int getrusage(int, struct rusage *);
int setpriority(int, id_t, int);
/* getpriority */
int getpriority(int, id_t);
#ifdef __TERN_LARGEFILE64
typedef rlim_t rlim64_t;
struct rlimit64 {
    rlim64_t rlim_cur;
    rlim64_t rlim_max;
};
int getrlimit64(int, struct rlimit64 *);
int setrlimit64(int, const struct rlimit64 *);
int prlimit64(pid_t, int, const struct rlimit64 *, struct rlimit64 *);
#endif
__TERN_END
#endif
