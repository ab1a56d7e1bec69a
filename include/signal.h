/* signal.h: signal numbers, the one-word signal set and the action record. */
#ifndef _SIGNAL_H
#define _SIGNAL_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

#define SIGHUP 1
#define SIGINT 2
#define SIGQUIT 3
#define SIGILL 4
#define SIGTRAP 5
#define SIGABRT 6
#define SIGIOT 6
#define SIGBUS 7
#define SIGFPE 8
#define SIGKILL 9
#define SIGUSR1 10
#define SIGSEGV 11
#define SIGUSR2 12
#define SIGPIPE 13
#define SIGALRM 14
#define SIGTERM 15
#define SIGSTKFLT 16
#define SIGCHLD 17
#define SIGCONT 18
#define SIGSTOP 19
#define SIGTSTP 20
#define SIGTTIN 21
#define SIGTTOU 22
#define SIGURG 23
#define SIGXCPU 24
#define SIGXFSZ 25
#define SIGVTALRM 26
#define SIGPROF 27
#define SIGWINCH 28
#define SIGIO 29
#define SIGPOLL SIGIO
#define SIGPWR 30
#define SIGSYS 31
#define NSIG 32
#define _NSIG 32

#define SIG_BLOCK 0
#define SIG_UNBLOCK 1
#define SIG_SETMASK 2

typedef int sig_atomic_t;
typedef void (*sighandler_t)(int);
#define SIG_DFL ((sighandler_t)0)
#define SIG_IGN ((sighandler_t)1)
#define SIG_ERR ((sighandler_t)-1)

#define SA_NOCLDSTOP 0x00000001
#define SA_NOCLDWAIT 0x00000002
#define SA_SIGINFO 0x00000004
#define SA_RESTORER 0x04000000
#define SA_ONSTACK 0x08000000
#define SA_RESTART 0x10000000
#define SA_NODEFER 0x40000000
#define SA_RESETHAND 0x80000000
#define SA_NOMASK SA_NODEFER
#define SA_ONESHOT SA_RESETHAND

/* What the kernel tells an SA_SIGINFO handler: its 128-byte record. */
union sigval {
    int sival_int;
    void *sival_ptr;
};
typedef union sigval sigval_t;
typedef struct {
    int si_signo;
    int si_errno;
    int si_code;
    union {
        int __pad[29];
        struct {
            pid_t __pid;
            uid_t __uid;
            int __status;
            clock_t __utime;
            clock_t __stime;
        } __process;
        struct {
            pid_t __pid;
            uid_t __uid;
            union sigval __value;
        } __queued;
        struct {
            int __timer;
            int __overrun;
        } __timer;
        struct {
            void *__addr;
        } __fault;
        struct {
            long __band;
            int __fd;
        } __poll;
    } __fields;
} siginfo_t;
#define si_pid __fields.__process.__pid
#define si_uid __fields.__process.__uid
#define si_status __fields.__process.__status
#define si_utime __fields.__process.__utime
#define si_stime __fields.__process.__stime
#define si_value __fields.__queued.__value
#define si_timerid __fields.__timer.__timer
#define si_overrun __fields.__timer.__overrun
#define si_addr __fields.__fault.__addr
#define si_band __fields.__poll.__band
#define si_fd __fields.__poll.__fd

/* The kernel's old four-word action record. Its first word is the handler:
   sa_handler, or sa_sigaction for an SA_SIGINFO one. */
struct sigaction {
    union {
        sighandler_t __handler;
        void (*__sigaction)(int, siginfo_t *, void *);
    } __sa_first;
    sigset_t sa_mask;
    unsigned long sa_flags;
    void (*sa_restorer)(void);
};
#define sa_handler __sa_first.__handler
#define sa_sigaction __sa_first.__sigaction

/* An alternate stack for handlers installed with SA_ONSTACK. */
typedef struct {
    void *ss_sp;
    int ss_flags;
    size_t ss_size;
} stack_t;
#define SS_ONSTACK 1
#define SS_DISABLE 2
#define MINSIGSTKSZ 2048
#define SIGSTKSZ 8192

__TERN_BEGIN
int kill(pid_t, int);
/* kill(-pgrp, sig): every process of the group (0: the caller's group) */
int killpg(pid_t, int);
int sigprocmask(int, const sigset_t *__restrict, sigset_t *__restrict);
int sigpending(sigset_t *);
int sigsuspend(const sigset_t *);
int sigaltstack(const stack_t *__restrict, stack_t *__restrict);

/* Waiting for a signal of a set: the wait takes it from the pending ones. */
int sigtimedwait(const sigset_t *__restrict, siginfo_t *__restrict, const struct timespec *__restrict);
int sigwaitinfo(const sigset_t *__restrict, siginfo_t *__restrict);
int sigwait(const sigset_t *__restrict, int *__restrict);

/* signal operations; the set operations fail with EINVAL for a number
   outside 1..32 */
int sigemptyset(sigset_t *);
int sigfillset(sigset_t *);
int sigaddset(sigset_t *, int);
int sigdelset(sigset_t *, int);
int sigismember(const sigset_t *, int);
/* act and oldact may be the same record: the kernel gets a copy. */
int sigaction(int, const struct sigaction *, struct sigaction *);
sighandler_t bsd_signal(int, sighandler_t);
sighandler_t sysv_signal(int, sighandler_t);
int raise(int);
void psignal(int, const char *);

/* signal() installs a handler that stays and restarts interrupted calls:
   bsd_signal under the standard name. */
sighandler_t signal(int, sighandler_t);

__TERN_END
#endif
