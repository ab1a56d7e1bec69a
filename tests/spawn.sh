# posix_spawn as the kernel sees it: a close-on-exec pipe, all signals
# blocked, vfork; a child whose exec fails writes its error number and ends
# with 127, and the parent waits for it.
. "$TOP/tests/lib.sh"
cat > spawn_calls.c <<'C'
#include <spawn.h>
#include <unistd.h>
int main(void)
{
    char *argv[] = { "x", 0 };
    pid_t pid;
    return posix_spawn(&pid, "/nonexistent", 0, 0, argv, environ) == 2 ? 0 : 1;
}
C
build spawn_calls spawn_calls.c
strace_run spawn_calls.log "$TMP/spawn_calls"
check_eq "ENOENT reported" $? 0
check_log "a close-on-exec pipe" spawn_calls.log '^[0-9]+ pipe2\([0-9]+,524288[,)]'
check_log "all signals blocked" spawn_calls.log '^[0-9]+ sigprocmask\(0,'
check_log "vfork" spawn_calls.log '^[0-9]+ vfork\('
check_log "the program tried" spawn_calls.log 'execve\("/nonexistent",\{"x",NULL\}\) = -1 errno=2 '
check_log "the error number written" spawn_calls.log 'write\([0-9]+,0x[0-9a-f]+,4\)'
check_log "then status 127" spawn_calls.log 'exit\(127\)'
check_log "and waited for" spawn_calls.log 'wait4\('
check_done spawn.sh
