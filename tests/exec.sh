# The PATH search as the kernel sees it: candidates in order, the default
# list, empty entries, names with a slash.
. "$TOP/tests/lib.sh"
cat > search.c <<'C'
#include <stdlib.h>
#include <unistd.h>
int main(int argc, char **argv)
{
    char *args[] = { "x", 0 };
    if (argc > 2)
        setenv("PATH", argv[2], 1);
    else
        unsetenv("PATH");
    execvp(argv[1], args);
    return 1;
}
C
build search search.c
execs() { sed -n 's/^[0-9]* execve("\([^"]*\)".*/\1/p' "$1" | tr '\n' ' '; }

strace_run none.log "$TMP/search" tern-no-such-prog
check_eq "no PATH: /bin, /usr/bin, then ." "$(execs none.log)" "/bin/tern-no-such-prog /usr/bin/tern-no-such-prog ./tern-no-such-prog "
strace_run slash.log "$TMP/search" x /opt/:
check_eq "an entry ending in '/', then an empty entry" "$(execs slash.log)" "/opt/x x "
strace_run empty.log "$TMP/search" x ""
check_eq "an empty PATH is one empty entry" "$(execs empty.log)" "x "
strace_run rel.log "$TMP/search" ./prog /bin
check_eq "a name with '/' is run as it is" "$(execs rel.log)" "./prog "
strace_run sub.log "$TMP/search" a/b /bin
check_eq "anywhere in the name" "$(execs sub.log)" "a/b "
edge=$(printf '/%04092d' 0)
strace_run edge.log "$TMP/search" x "$edge"
check_eq "a candidate of exactly 4095 characters is tried" "$(execs edge.log)" "$edge/x "
long=$(printf '/%04095d' 0)
strace_run long.log "$TMP/search" x "$long:/usr"
check_eq "a candidate over 4095 characters is skipped" "$(execs long.log)" "/usr/x "
check_done exec.sh
