/* sys/sem.h: System V semaphore sets. */
#ifndef _SYS_SEM_H
#define _SYS_SEM_H
#include <sys/ipc.h>
#include <bits/time.h>

#define SEM_UNDO 0x1000
#define GETPID 11
#define GETVAL 12
#define GETALL 13
#define GETNCNT 14
#define GETZCNT 15
#define SETVAL 16
#define SETALL 17
#define SEM_STAT 18
#define SEM_INFO 19
#define SEM_STAT_ANY 20

struct sembuf {
    unsigned short sem_num;
    short sem_op;
    short sem_flg;
};

/* The kernel's record; each time is the low word of a pair. */
struct semid_ds {
    struct ipc_perm sem_perm;
    time_t sem_otime;
    unsigned long __sem_otime_high;
    time_t sem_ctime;
    unsigned long __sem_ctime_high;
    unsigned long sem_nsems;
    unsigned long __unused3;
    unsigned long __unused4;
};

/* the system's limits, from IPC_INFO and SEM_INFO */
struct seminfo {
    int semmap;
    int semmni;
    int semmns;
    int semmnu;
    int semmsl;
    int semopm;
    int semume;
    int semusz;
    int semvmx;
    int semaem;
};

__TERN_BEGIN
int semget(key_t, int, int);
int semop(int, struct sembuf *, size_t);
int semtimedop(int, struct sembuf *, size_t, const struct timespec *);
/* The fourth argument, where the command takes one, is the caller's own
   union semun: an int, or a pointer to a struct semid_ds or to unsigned
   shorts. */
int semctl(int, int, int, ...);
__TERN_END
#endif
