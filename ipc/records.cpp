// The records the control calls fill or read, against the kernel's
// 64-bit-era layouts, which the direct calls always use: the stubs hand
// the caller's record over as it is, so the headers must match exactly.
#include <stddef.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include "ipc/internal.h"

static_assert(sizeof(struct ipc_perm) == 36 && offsetof(struct ipc_perm, mode) == 20 &&
              offsetof(struct ipc_perm, __seq) == 24);
static_assert(sizeof(struct msqid_ds) == 88 && offsetof(struct msqid_ds, msg_ctime) == 52 &&
              offsetof(struct msqid_ds, msg_qbytes) == 68 && offsetof(struct msqid_ds, msg_lrpid) == 76);
static_assert(sizeof(struct semid_ds) == 64 && offsetof(struct semid_ds, sem_ctime) == 44 &&
              offsetof(struct semid_ds, sem_nsems) == 52);
static_assert(sizeof(struct shmid_ds) == 84 && offsetof(struct shmid_ds, shm_segsz) == 36 &&
              offsetof(struct shmid_ds, shm_cpid) == 64 && offsetof(struct shmid_ds, shm_nattch) == 72);
static_assert(sizeof(struct sembuf) == 6 && sizeof(struct seminfo) == 40 && sizeof(struct msginfo) == 32 &&
              sizeof(struct shminfo) == 36 && sizeof(struct shm_info) == 24);
