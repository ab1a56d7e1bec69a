# What the limits and clocks hand the kernel, read from the qemu-i386 -strace log.
. "$TOP/tests/lib.sh"
cat > calls.c <<'C'
#include <sys/resource.h>
#include <time.h>
int main(void)
{
    struct rlimit r;
    struct timespec t = { 0, 1000 }, now;
    getrlimit(RLIMIT_NOFILE, &r);
    setrlimit(RLIMIT_CORE, &r);
    clock_gettime(CLOCK_BOOTTIME, &now);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, 0);
    return 0;
}
C
build calls calls.c || fail "calls.c does not build"
strace_run calls.log "$TMP/calls"
check_log "getrlimit reads 64-bit limits" calls.log '^[0-9]+ prlimit64\(0,7,0,[0-9]+,'
check_log "setrlimit writes them" calls.log '^[0-9]+ prlimit64\(0,4,[1-9][0-9]*,0,'
check_log "clock_gettime" calls.log '^[0-9]+ clock_gettime\(CLOCK_BOOTTIME,'
check_log "clock_nanosleep" calls.log '^[0-9]+ clock_nanosleep\(CLOCK_MONOTONIC,1,\{tv_sec = 0,tv_nsec = 1000\}'
check_done limits.sh
