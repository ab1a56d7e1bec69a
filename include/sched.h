/* sched.h: process scheduling. */
#ifndef _SCHED_H
#define _SCHED_H
#include <bits/abi.h>
#include <bits/cdecl.h>
/* Only SCHED_FIFO and SCHED_RR use a nonzero priority. */
struct sched_param {
    int sched_priority;
};
#define SCHED_OTHER 0
#define SCHED_FIFO 1
#define SCHED_RR 2
#define SCHED_BATCH 3
#define SCHED_IDLE 5
/* For unshare, the sharing flags undo what the process shares with others, and the CLONE_NEW flags
   give it fresh namespaces. */
#define CLONE_VM 0x00000100
#define CLONE_FS 0x00000200
#define CLONE_FILES 0x00000400
#define CLONE_SIGHAND 0x00000800
#define CLONE_PARENT 0x00008000
#define CLONE_VFORK 0x00004000
#define CLONE_THREAD 0x00010000
#define CLONE_NEWTIME 0x00000080
#define CLONE_NEWNS 0x00020000
#define CLONE_SYSVSEM 0x00040000
#define CLONE_NEWCGROUP 0x02000000
#define CLONE_NEWUTS 0x04000000
#define CLONE_NEWIPC 0x08000000
#define CLONE_NEWUSER 0x10000000
#define CLONE_NEWPID 0x20000000
#define CLONE_NEWNET 0x40000000
__TERN_BEGIN
int sched_setscheduler(pid_t, int, const struct sched_param *);
/* A pid of 0 names the calling process. */
int sched_setparam(pid_t, const struct sched_param *);
int sched_yield(void);
/* leaves the shared resources or namespaces that the CLONE_ flags name */
int unshare(int);
__TERN_END
#endif
