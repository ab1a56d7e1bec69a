# Directory streams as the kernel sees them: the open's flags, one
# getdents64 of 4140 bytes per refill, and one more after every end.
. "$TOP/tests/lib.sh"
mkdir -p "$TMP/dirent.empty"
cat > dirs.c <<'C'
#include <dirent.h>
#include <unistd.h>
int main(int argc, char **argv)
{
    DIR *d = opendir(argv[1]);
    int n = 0;
    (void)argc;
    write(1, "opened\n", 7);
    while (readdir(d))
        n++;
    if (readdir(d) || readdir(d))
        return 1;
    closedir(d);
    return n;
}
C
build dirs dirs.c
strace_run dirs.log "$TMP/dirs" "$TMP/dirent.empty"
check_eq "dot and dot-dot" "$?" 2
check_log "opened read-only as a directory" dirs.log '^[0-9]+ open\(".*/dirent\.empty",O_RDONLY\|O_DIRECTORY\|O_LARGEFILE\) = 3$'
sed -n '1,/ write(1,/p' dirs.log > opening.log
check_nolog "nothing read by opendir" opening.log 'getdents'
check_eq "one refill, then one call for each end" "$(grep -Ec '^[0-9]+ getdents64\(3,0x[0-9a-f]+,4140\) = ' dirs.log)" 4
check_eq "the ends get 0" "$(grep -Ec '^[0-9]+ getdents64\(3,.*\) = 0$' dirs.log)" 3
check_log "closed" dirs.log '^[0-9]+ close\(3\) = 0$'
check_done dirent.sh
