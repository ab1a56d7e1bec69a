# The error reports under qemu-i386 -strace: the name is argv[0]'s last
# part, and each message goes out in one write.
. "$TOP/tests/lib.sh"
cat > reports.c <<'C'
#include <err.h>
#include <errno.h>
int main(void)
{
    errno = ENOENT;
    warn("first %d", 1);
    warnx("second");
    errx(7, "third");
}
C
build reports reports.c || fail "reports.c does not build"
strace_run reports.log -0 /some/dir/prog "$TMP/reports"
check_eq "err's status" "$?" 7
check_log "warn in one write" reports.log '^[0-9]+ write\(2,0x[0-9a-f]+,41\)prog: first 1: No such file or directory$'
check_log "warnx in one write" reports.log '^[0-9]+ write\(2,0x[0-9a-f]+,13\)prog: second$'
check_log "errx in one write" reports.log '^[0-9]+ write\(2,0x[0-9a-f]+,12\)prog: third$'
check_eq "three writes" "$(grep -c ' write(' reports.log)" 3
strace_run plain.log -0 plainname "$TMP/reports"
check_log "a name without a slash" plain.log 'plainname: second$'
check_done err.sh
