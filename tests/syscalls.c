/* Kernel calls against the real kernel: the result rule, 64-bit offsets and
   sizes, the 64-bit stat record, processes, sockets, signal sets, mappings. */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

typedef char stat_is_the_kernels_96_bytes[sizeof(struct stat) == 96 ? 1 : -1];
typedef char utsname_is_six_fields[sizeof(struct utsname) == 390 ? 1 : -1];

static const char path[] = "syscalls.tmp";

static void errors(void)
{
    errno = 0;
    CHECK_INT("unlink of a missing file", unlink("no/such/file"), -1);
    CHECK_INT("ENOENT", errno, ENOENT);
    CHECK("getpid succeeds", getpid() > 0);
    CHECK_INT("errno kept after a success", errno, ENOENT);
    CHECK_INT("close of a bad descriptor", close(-1), -1);
    CHECK_INT("EBADF", errno, EBADF);
    CHECK_INT("socket call error", listen(0, 1), -1);
    CHECK_INT("ENOTSOCK", errno, ENOTSOCK);
}

static void large_file(void)
{
    const long long five_gib = 5LL << 30;
    struct stat st;
    char buf[8] = {0};
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    CHECK("open", fd >= 0);
    CHECK_INT("pwrite beyond 4 GiB", pwrite(fd, "tern", 4, five_gib), 4);
    CHECK_INT("fstat", fstat(fd, &st), 0);
    CHECK_INT("64-bit size", st.st_size, five_gib + 4);
    CHECK("regular file", S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == getuid());
    CHECK_INT("inode: low word mirrored", st.__st_ino32, (unsigned long)st.st_ino);
    CHECK_INT("pread beyond 4 GiB", pread(fd, buf, 8, five_gib), 4);
    CHECK_STR("pread data", buf, "tern");
    CHECK_INT("ftruncate to 6 GiB", ftruncate(fd, 6LL << 30), 0);
    CHECK_INT("stat", stat(path, &st), 0);
    CHECK_INT("size after ftruncate", st.st_size, 6LL << 30);
    close(fd);
    unlink(path);
}

static void mapping(void)
{
    char page[4096];
    char *m;
    int i, fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    for (i = 0; i < 4096; i++)
        page[i] = 'a';
    write(fd, page, 4096);
    for (i = 0; i < 4096; i++)
        page[i] = 'b';
    write(fd, page, 4096);
    m = mmap(0, 4096, PROT_READ, MAP_PRIVATE, fd, 4096);
    CHECK("mmap of the second page", m != MAP_FAILED && m[0] == 'b' && m[4095] == 'b');
    CHECK_INT("munmap", munmap(m, 4096), 0);
    errno = 0;
    CHECK("mmap at 4095 fails", mmap(0, 4096, PROT_READ, MAP_PRIVATE, fd, 4095) == MAP_FAILED && errno == EINVAL);
    close(fd);
    unlink(path);
}

static void pipes_and_vectors(void)
{
    int p[2];
    char a[4] = "ab", b[4] = "cd", got[8] = {0};
    struct iovec v[2];
    v[0].iov_base = a;
    v[0].iov_len = 2;
    v[1].iov_base = b;
    v[1].iov_len = 2;
    CHECK_INT("pipe", pipe(p), 0);
    CHECK_INT("writev", writev(p[1], v, 2), 4);
    CHECK_INT("dup2", dup2(p[0], 9), 9);
    CHECK_INT("read through the copy", read(9, got, 8), 4);
    CHECK_STR("gathered", got, "abcd");
    close(9);
    close(p[0]);
    close(p[1]);
}

static void processes(void)
{
    int status = 0;
    pid_t pid = fork();
    if (pid == 0)
        _exit(7);
    CHECK_INT("wait4 on a forked child", wait4(pid, &status, 0, 0), pid);
    CHECK_INT("its status", status, 7 << 8);
    pid = vfork();
    if (pid == 0)
        _exit(9);
    CHECK("vfork returns the child's id in the parent", pid > 0);
    CHECK_INT("wait4 on the vforked child", wait4(pid, &status, 0, 0), pid);
    CHECK_INT("its status", status, 9 << 8);
    CHECK("getppid", getppid() > 0 && getppid() != getpid());
}

/* Runs in a child of its own: it leaves SIGUSR1 blocked and pending. */
static void signal_sets(void)
{
    sigset_t usr1 = 1UL << (SIGUSR1 - 1), old = 0, pending = 0, none = 0;
    int status = 0;
    pid_t pid;
    CHECK_INT("block SIGUSR1", sigprocmask(SIG_BLOCK, &usr1, &old), 0);
    CHECK_INT("the old mask", old, 0);
    CHECK_INT("kill self", kill(getpid(), SIGUSR1), 0);
    CHECK_INT("sigpending", sigpending(&pending), 0);
    CHECK_INT("SIGUSR1 pending: bit 9", pending & usr1, 0x200);
    pid = fork();
    if (pid == 0) {
        /* a child starts with nothing pending but the blocked mask */
        kill(getpid(), SIGUSR1);
        sigsuspend(&none);
        _exit(0);
    }
    wait4(pid, &status, 0, 0);
    CHECK("sigsuspend installs the given mask", WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1);
}

static void sockets(void)
{
    int sv[2];
    char got[8] = {0};
    CHECK_INT("socketpair", socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    CHECK_INT("sendto without an address", sendto(sv[0], "hi!", 3, 0, 0, 0), 3);
    CHECK_INT("recvfrom", recvfrom(sv[1], got, sizeof got, 0, 0, 0), 3);
    CHECK_STR("data", got, "hi!");
    CHECK_INT("shutdown", shutdown(sv[0], SHUT_WR), 0);
    CHECK_INT("end of stream", recvfrom(sv[1], got, sizeof got, 0, 0, 0), 0);
    close(sv[0]);
    close(sv[1]);
}

static void system_info(void)
{
    struct utsname u;
    struct timeval tv;
    struct timespec ts = {0, 1000000};
    time_t t = 0, r;
    CHECK_INT("uname", uname(&u), 0);
    CHECK_STR("system name", u.sysname, "Linux");
    r = time(&t);
    CHECK("time stores and returns", r > 1600000000 && r == t);
    CHECK("gettimeofday", gettimeofday(&tv, 0) == 0 && tv.tv_sec >= r && tv.tv_usec < 1000000);
    CHECK_INT("nanosleep", nanosleep(&ts, 0), 0);
    CHECK_INT("umask returns the old mask", (umask(027), umask(022)), 027);
}

int main(void)
{
    errors();
    large_file();
    mapping();
    pipes_and_vectors();
    processes();
    check_in_child("signal sets", signal_sets);
    sockets();
    system_info();
    return check_done("syscalls");
}
