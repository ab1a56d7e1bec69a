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
#define PRIO_PROCESS 0
#define PRIO_PGRP 1
#define PRIO_USER 2

__TERN_BEGIN
int setpriority(int, id_t, int);
/* getpriority */
int getpriority(int, id_t);
__TERN_END
#endif
