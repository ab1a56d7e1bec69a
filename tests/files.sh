# What creat, posix_fallocate and readahead hand the kernel, read from the
# qemu-i386 -strace log: creat opens for large files, and the 64-bit
# offsets and lengths go as low and high words.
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
check_done files.sh
