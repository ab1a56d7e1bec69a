# System V IPC and shared memory objects as the kernel sees them: the
# control commands carry no IPC_64 flag (the direct calls always use the
# 64-bit-era records), semctl's fourth word is the caller's union, and a
# shared memory object is opened in /dev/shm without following a link and
# closed on exec.
. "$TOP/tests/lib.sh"
cat > ipc_calls.c <<'C'
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <unistd.h>
union semun { int val; struct semid_ds *buf; };
int main(int argc, char **argv)
{
    struct msqid_ds ds;
    union semun arg;
    arg.val = 7;
    semctl(-1, 0, SETVAL, arg);
    msgctl(-1, IPC_STAT, &ds);
    close(shm_open(argv[argc - 1], O_RDWR | O_CREAT, 0600));
    shm_unlink(argv[argc - 1]);
    return 0;
}
C
build ipc_calls ipc_calls.c
name=/tern-ipc-sh-$$
strace_run ipc_calls.log "$TMP/ipc_calls" "$name"
check_log "semctl: the union as the fourth word" ipc_calls.log '^[0-9]+ semctl\(-1,0,SETVAL,0x0*7\) = -1 errno=22 '
check_log "msgctl: IPC_STAT as it is" ipc_calls.log '^[0-9]+ msgctl\(-1,2,[0-9]+'
check_log "shm_open" ipc_calls.log "^[0-9]+ open\(\"/dev/shm$name\",O_RDWR\|O_CREAT\|O_LARGEFILE\|O_NOFOLLOW\|O_CLOEXEC,0600\) = 3\$"
check_log "shm_unlink" ipc_calls.log "^[0-9]+ unlink\(\"/dev/shm$name\"\) = 0\$"
check_done ipc.sh
