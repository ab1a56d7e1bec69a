# What creat, posix_fallocate, readahead and truncate hand the kernel, read
# from the qemu-i386 -strace log: creat opens for large files, and the
# 64-bit offsets and lengths go as low and high words. The large-file
# names are declared when a program asks for them, and only then.
. "$TOP/tests/lib.sh"
cat > file_calls.c <<'C'
#include <fcntl.h>
#include <unistd.h>
int main(void)
{
    int fd = creat("file_calls.tmp", 0600);
    posix_fallocate(fd, 0x300000002LL, 0x500000004LL);
    readahead(fd, 0x700000006LL, 8);    /* refused (write-only): the words are what counts */
    close(fd);
    truncate("file_calls.tmp", 0x900000008LL);
    unlink("file_calls.tmp");
    return 0;
}
C
build file_calls file_calls.c || fail "file_calls.c does not build"
strace_run file_calls.log "$TMP/file_calls"
check_log "creat: a large-file open" file_calls.log '^[0-9]+ open\("file_calls\.tmp",O_WRONLY\|O_CREAT\|O_LARGEFILE\|O_TRUNC,0600\) = 3$'
# (the emulator joins each pair and prints its low half; the size the test
# client files.c reaches past 4 GiB shows the high words arrive)
check_log "posix_fallocate: fallocate without flags" file_calls.log '^[0-9]+ fallocate\(3,0,2,4\) = 0$'
check_log "readahead: the offset's words, then the count" file_calls.log '^[0-9]+ readahead\(3,6,7,8'
check_log "truncate: the kernel's 64-bit call" file_calls.log '^[0-9]+ truncate64\("file_calls\.tmp",8\) = 0$'

cat > large.c <<'C'
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>
int main(void)
{
    struct stat64 st;
    struct statfs64 fs;
    struct statvfs64 vfs;
    struct rlimit64 lim;
    struct flock64 lock;
    struct dirent64 *(*next)(DIR *) = readdir64;
    off64_t (*tell)(FILE *) = ftello64;
    ino64_t ino = 0;
    blkcnt64_t blocks = 0;
    fsblkcnt64_t counts = 0;
    fsfilcnt64_t files = 0;
    lock.l_start = lseek64(open64(".", O_RDONLY), 0, SEEK_CUR);
    return stat64(".", &st) + statfs64(".", &fs) + statvfs64(".", &vfs) + getrlimit64(0, &lim) +
           (next != 0) + (tell != 0) + (int)(ino + blocks + counts + files + lock.l_start);
}
C
for std in c89 c99; do
    for macro in _LARGEFILE64_SOURCE _GNU_SOURCE; do
        check "the large-file names with $macro, $std" $TERN_CC -std=$std -pedantic-errors -Wall -Werror -D$macro -fsyntax-only large.c
    done
done
if $TERN_CC -std=c99 -Wall -Werror -fsyntax-only large.c 2> large.err; then
    fail "the large-file names without asking for them"
else
    check_log "without asking: not declared" large.err "unknown type name .off64_t.|storage size of .st. isn.t known"
fi
check_done files.sh
