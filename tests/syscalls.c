/* Kernel calls against the real kernel: the result rule, 64-bit offsets and
   sizes, the 64-bit stat record, processes, sockets, signal sets, mappings,
   waiting with a signal mask, watching files, the persona and the clock's
   discipline. */
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/timex.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

/* An array of size -1 fails to compile, which turns each size rule into a build-time check. */
typedef char stat_is_the_kernels_96_bytes[sizeof(struct stat) == 96 ? 1 : -1];
/* 390 bytes is six fields of 65 bytes each. */
typedef char utsname_is_six_fields[sizeof(struct utsname) == 390 ? 1 : -1];

/* A scratch file name used by large_file and mapping, each of which removes it when done. */
static const char path[] = "syscalls.tmp";

/* A failing call returns -1 and sets errno, and a call that succeeds leaves errno as it was. */
static void errors(void)
{
    errno = 0;
    CHECK_INT("unlink of a missing file", unlink("no/such/file"), -1);
    CHECK_INT("ENOENT", errno, ENOENT);
    CHECK("getpid succeeds", getpid() > 0);
    CHECK_INT("errno kept after a success", errno, ENOENT);
    CHECK_INT("close of a bad descriptor", close(-1), -1);
    CHECK_INT("EBADF", errno, EBADF);
    /* Descriptor 0 is expected to be open and not a socket, so listen fails with ENOTSOCK rather
       than EBADF. */
    CHECK_INT("socket call error", listen(0, 1), -1);
    CHECK_INT("ENOTSOCK", errno, ENOTSOCK);
}

static void large_file(void)
{
    /* 5 << 30 is 5368709120, which is past 32 bits, so each call below needs a 64-bit offset or
       size. */
    const long long five_gib = 5LL << 30;
    struct stat st;
    char buf[8] = {0};
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0600);
    CHECK("open", fd >= 0);
    CHECK_INT("pwrite beyond 4 GiB", pwrite(fd, "tern", 4, five_gib), 4);
    CHECK_INT("fstat", fstat(fd, &st), 0);
    /* The size is the write offset plus the 4 bytes written. */
    CHECK_INT("64-bit size", st.st_size, five_gib + 4);
    CHECK("regular file", S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == getuid());
    /* The 32-bit inode field must equal st_ino cut down to unsigned long. */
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
    /* The offset is a page multiple, so the mapping sees the second page, which is all 'b'. */
    m = mmap(0, 4096, PROT_READ, MAP_PRIVATE, fd, 4096);
    CHECK("mmap of the second page", m != MAP_FAILED && m[0] == 'b' && m[4095] == 'b');
    CHECK_INT("munmap", munmap(m, 4096), 0);
    errno = 0;
    /* 4095 is not a multiple of the page size. */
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
    /* Descriptor 9 is expected to be free. dup2 returns the number it was given. */
    CHECK_INT("dup2", dup2(p[0], 9), 9);
    /* The pipe holds only the 4 gathered bytes, so a read asking for 8 returns 4. */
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
    /* An exit code is stored in bits 8-15 of the status, so 7 becomes 7 << 8. */
    CHECK_INT("its status", status, 7 << 8);
    pid = vfork();
    /* The vforked child only calls _exit, because it shares the parent's memory until then. */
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
    /* sigset_t is an integer here, and signal n is bit n - 1. */
    sigset_t usr1 = 1UL << (SIGUSR1 - 1), old = 0, pending = 0, none = 0;
    int status = 0;
    pid_t pid;
    CHECK_INT("block SIGUSR1", sigprocmask(SIG_BLOCK, &usr1, &old), 0);
    /* Nothing was blocked before this call. */
    CHECK_INT("the old mask", old, 0);
    CHECK_INT("kill self", kill(getpid(), SIGUSR1), 0);
    CHECK_INT("sigpending", sigpending(&pending), 0);
    CHECK_INT("SIGUSR1 pending: bit 9", pending & usr1, 0x200);
    pid = fork();
    /* The child inherits the blocked mask but not the pending signal, so it sends itself another
       one. */
    if (pid == 0) {
        /* a child starts with nothing pending but the blocked mask */
        kill(getpid(), SIGUSR1);
        /* With an empty mask, the default action for SIGUSR1 ends the child, so _exit(0) is
           reached only if it does not. */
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
    /* The socket pair is already connected, so a null address is accepted. */
    CHECK_INT("sendto without an address", sendto(sv[0], "hi!", 3, 0, 0, 0), 3);
    CHECK_INT("recvfrom", recvfrom(sv[1], got, sizeof got, 0, 0, 0), 3);
    CHECK_STR("data", got, "hi!");
    CHECK_INT("shutdown", shutdown(sv[0], SHUT_WR), 0);
    /* After the write side is shut down, the peer reads 0, which marks the end of the stream. */
    CHECK_INT("end of stream", recvfrom(sv[1], got, sizeof got, 0, 0, 0), 0);
    close(sv[0]);
    close(sv[1]);
}

/* Written by the handler, so it is volatile to make reads outside the handler see the change. */
static volatile int usr1_seen;
static void count_usr1(int sig)
{
    (void)sig;
    usr1_seen++;
}

/* Runs in a child of its own. pselect puts its mask in place for the wait
   alone and in the same step as it starts waiting: a signal blocked
   outside and already pending ends the wait at once. */
static void waiting_with_a_mask(void)
{
    /* brief is 50000000 ns, which is 50 ms. */
    sigset_t usr1 = 1UL << (SIGUSR1 - 1), none = 0, now = 0;
    struct timespec wait = { 5, 0 }, brief = { 0, 50000000 };
    fd_set readable;
    int p[2];
    pipe(p);
    /* With a handler in place, a delivered SIGUSR1 is counted instead of ending the process. */
    signal(SIGUSR1, count_usr1);
    sigprocmask(SIG_BLOCK, &usr1, 0);
    kill(getpid(), SIGUSR1);
    errno = 0;
    CHECK("a pending signal let through ends the wait",
          pselect(0, 0, 0, 0, &wait, &none) == -1 && errno == EINTR && usr1_seen == 1);
    /* A null set with SIG_BLOCK only reads the current mask. */
    CHECK("the mask is back", sigprocmask(SIG_BLOCK, 0, &now) == 0 && now == usr1);
    /* pselect takes its time limit as const and does not count it down. */
    CHECK("the time is left as it was", wait.tv_sec == 5 && wait.tv_nsec == 0);

    /* Unblocked outside, blocked for the wait: a signal sent during the
       wait does not end it. */
    sigprocmask(SIG_UNBLOCK, &usr1, 0);
    /* The helper signals the parent 200 ms into a one-second wait, while the mask passed to
       pselect keeps SIGUSR1 blocked. */
    if (fork() == 0) {
        usleep(200000);
        kill(getppid(), SIGUSR1);
        _exit(0);
    }
    wait.tv_sec = 1;
    CHECK_INT("a signal held off: the time runs out", pselect(0, 0, 0, 0, &wait, &usr1), 0);
    /* Reaps the helper. The SIGUSR1 held off during the wait is delivered once the unblocked mask
       comes back, and it is blocked again after that. */
    wait4(-1, 0, 0, 0);
    sigprocmask(SIG_BLOCK, &usr1, 0);

    FD_ZERO(&readable);
    FD_SET(p[0], &readable);
    /* On a timeout, pselect clears every bit it was asked to watch. */
    CHECK_INT("nothing to read: the time runs out", pselect(p[0] + 1, &readable, 0, 0, &brief, 0), 0);
    CHECK("the set emptied", !FD_ISSET(p[0], &readable));
    write(p[1], "x", 1);
    FD_SET(p[0], &readable);
    /* A null time limit waits without end, but the byte is already there, so the call returns at
       once. */
    CHECK_INT("a byte to read", pselect(p[0] + 1, &readable, 0, 0, 0, 0), 1);
    CHECK("the set names the pipe", FD_ISSET(p[0], &readable));
    errno = 0;
    CHECK("a negative count", pselect(-1, 0, 0, 0, &brief, 0) == -1 && errno == EINVAL);
}

/* A watch on a file of the test's own reports what happens to it. */
static void watching(void)
{
    static const char name[] = "watched.tmp";
    /* The union keeps the buffer aligned for inotify_event and large enough for several events
       with names. */
    union {
        struct inotify_event event;
        char bytes[512];
    } buf;
    struct inotify_event *e;
    int in = inotify_init1(IN_NONBLOCK | IN_CLOEXEC), fd, wd, dir, n, seen = 0;
    /* IN_CLOEXEC must show as FD_CLOEXEC and IN_NONBLOCK as O_NONBLOCK. */
    CHECK("inotify_init1", in >= 0 && fcntl(in, F_GETFD) == FD_CLOEXEC && (fcntl(in, F_GETFL) & O_NONBLOCK));
    fd = open(name, O_RDWR | O_CREAT | O_TRUNC, 0600);
    wd = inotify_add_watch(in, name, IN_MODIFY | IN_CLOSE_WRITE);
    CHECK("inotify_add_watch", wd >= 1);
    errno = 0;
    /* The descriptor is non-blocking, so an empty queue gives EAGAIN instead of waiting. */
    CHECK("nothing yet", read(in, &buf, sizeof buf) == -1 && errno == EAGAIN);
    write(fd, "x", 1);
    close(fd);
    n = (int)read(in, &buf, sizeof buf);
    /* A watch on the file itself reports no name, so each event is a bare header. */
    CHECK("two events", n == 2 * (int)sizeof(struct inotify_event));
    e = &buf.event;
    CHECK("the write", e->wd == wd && e->mask == IN_MODIFY && e->len == 0);
    /* Since len is 0, the next event starts exactly one header later. */
    e++;
    CHECK("the close", e->wd == wd && e->mask == IN_CLOSE_WRITE);
    CHECK_INT("inotify_rm_watch", inotify_rm_watch(in, wd), 0);
    n = (int)read(in, &buf, sizeof buf);
    /* Removing a watch queues a single IN_IGNORED event for it. */
    CHECK("the watch is gone", n == (int)sizeof(struct inotify_event) && buf.event.mask == IN_IGNORED);
    errno = 0;
    CHECK("a watch not there", inotify_rm_watch(in, wd) == -1 && errno == EINVAL);

    /* On a directory, each event names the file. */
    dir = inotify_add_watch(in, ".", IN_DELETE | IN_ONLYDIR);
    unlink(name);
    n = (int)read(in, &buf, sizeof buf);
    CHECK("the deletion", n >= (int)sizeof(struct inotify_event) && buf.event.wd == dir && buf.event.mask == IN_DELETE);
    CHECK_STR("of the file named", buf.event.name, name);
    errno = 0;
    CHECK("IN_ONLYDIR on a file", inotify_add_watch(in, "/dev/null", IN_ONLYDIR | IN_OPEN) == -1 && errno == ENOTDIR);
    close(in);
    in = inotify_init();
    /* Created without flags, so close-on-exec must be off. */
    CHECK("inotify_init", in >= 0 && fcntl(in, F_GETFD) == 0);
    seen = inotify_add_watch(in, "no/such/file", IN_ALL_EVENTS);
    CHECK("a missing file", seen == -1 && errno == ENOENT);
    close(in);
}

/* The persona is read with 0xffffffff; a flag set is inherited by a child. */
static void persona(void)
{
    /* 0xffffffff queries the persona without changing it. */
    int old = personality(0xffffffff), status = -1;
    pid_t pid;
    CHECK("the Linux persona", old >= 0 && (old & PER_MASK) == PER_LINUX);
    pid = fork();
    if (pid == 0) {
        /* personality returns the persona in force before the call, which lets was be checked
           against old. */
        int was = personality((unsigned long)old | ADDR_NO_RANDOMIZE);
        int now = personality(0xffffffff);
        _exit(was == old && now == (old | ADDR_NO_RANDOMIZE) ? 0 : 1);
    }
    waitpid(pid, &status, 0);
    /* The parent sees status 0 only if the child exited with 0. */
    CHECK_INT("a flag set and read back", status, 0);
    /* The flag set in the child does not reach the parent. */
    CHECK_INT("in the child alone", personality(0xffffffff), old);
}

/* The clock's discipline, read only (modes 0). */
static void discipline(void)
{
    struct timex tx;
    struct timeval before, after;
    int state;
    /* With modes at 0 the call only reads. tick is preset to -1 so a value in range shows the
       kernel wrote it. */
    memset(&tx, 0, sizeof tx);
    tx.tick = -1;
    gettimeofday(&before, 0);
    state = adjtimex(&tx);
    gettimeofday(&after, 0);
    CHECK("adjtimex reads the state", state >= TIME_OK && state <= TIME_ERROR);
    /* At 100 Hz a tick is 10000 µs; this accepts 10% either way. */
    CHECK("the tick of a 100 Hz clock", tx.tick >= 9000 && tx.tick <= 11000);
    /* The reported time must fall between the two readings taken around the call. */
    CHECK("the time with it", tx.time.tv_sec >= before.tv_sec && tx.time.tv_sec <= after.tv_sec);
    CHECK("its status bits", (tx.status & ~0xffff) == 0);
    memset(&tx, 0, sizeof tx);
    tx.modes = ADJ_TICK;
    /* Setting the tick needs privilege, so the result is EINVAL when the value is refused, or
       EPERM when the caller is not allowed. */
    tx.tick = 1;
    errno = 0;
    CHECK("a tick out of range", adjtimex(&tx) == -1 && (errno == EINVAL || errno == EPERM));
}

/* Local socket addresses, socket options, and descriptors and credentials
   passed as ancillary data. */
static void socket_details(void)
{
    struct sockaddr_un addr, got;
    socklen_t len = sizeof got;
    struct ucred cred;
    int s = socket(AF_UNIX, SOCK_STREAM, 0), sv[2], one = 1, value = 0, fd = -1, passed;
    /* The cmsghdr member aligns the buffer, and bytes makes room for one descriptor record and one
       credentials record. */
    union {
        struct cmsghdr align;
        char bytes[CMSG_SPACE(sizeof(int)) + CMSG_SPACE(sizeof(struct ucred))];
    } control;
    struct msghdr msg;
    struct iovec iov;
    struct cmsghdr *c;
    char byte = 'm';

    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    strcpy(addr.sun_path, "sock.tmp");
    /* SUN_LEN is the offset of sun_path, which is 2, plus strlen("sock.tmp"), which is 8. */
    CHECK_INT("SUN_LEN", SUN_LEN(&addr), 2 + 8);
    CHECK_INT("bind to a path", bind(s, (struct sockaddr *)&addr, SUN_LEN(&addr)), 0);
    CHECK("getsockname", getsockname(s, (struct sockaddr *)&got, &len) == 0 && strcmp(got.sun_path, "sock.tmp") == 0);
    CHECK("listening", listen(s, 1) == 0 && getsockopt(s, SOL_SOCKET, SO_ACCEPTCONN, &value, &len) == 0 && value == 1);
    close(s);
    unlink("sock.tmp");

    s = socket(AF_INET, SOCK_STREAM, 0);
    len = sizeof value;
    CHECK_INT("TCP_NODELAY", setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one), 0);
    /* SOL_TCP names the same level as IPPROTO_TCP. */
    CHECK("read back at SOL_TCP", getsockopt(s, SOL_TCP, TCP_NODELAY, &value, &len) == 0 && value == 1);
    value = 77;
    CHECK_INT("TCP_KEEPIDLE", setsockopt(s, SOL_TCP, TCP_KEEPIDLE, &value, sizeof value), 0);
    value = 0;
    CHECK("read back", getsockopt(s, SOL_TCP, TCP_KEEPIDLE, &value, &len) == 0 && value == 77);
    value = 32768;
    /* This needs privilege. When it is granted, the kernel stores double the requested size. */
    if (setsockopt(s, SOL_SOCKET, SO_RCVBUFFORCE, &value, sizeof value) == 0)
        CHECK("SO_RCVBUFFORCE: the kernel keeps twice the size",
              getsockopt(s, SOL_SOCKET, SO_RCVBUF, &value, &len) == 0 && value == 65536);
    else
        CHECK_INT("SO_RCVBUFFORCE unprivileged", errno, EPERM);
    close(s);

    socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
    len = sizeof cred;
    /* Both ends of a socketpair belong to this process, so the peer credentials are its own. */
    CHECK("SO_PEERCRED", getsockopt(sv[0], SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.pid == getpid() &&
                             cred.uid == getuid() && cred.gid == getgid());
    /* With SO_PASSCRED on the receiving end, the kernel attaches credentials to what it receives
       even though the sender sends none. */
    setsockopt(sv[1], SOL_SOCKET, SO_PASSCRED, &one, sizeof one);
    passed = open("/dev/null", O_RDONLY);
    iov.iov_base = &byte;
    iov.iov_len = 1;
    memset(&msg, 0, sizeof msg);
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control.bytes;
    /* The length covers only the descriptor record, which is why CMSG_NXTHDR finds no room for a
       second one. */
    msg.msg_controllen = CMSG_SPACE(sizeof(int));
    c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof(int));
    memcpy(CMSG_DATA(c), &passed, sizeof(int));
    CHECK("the next record would not fit", CMSG_NXTHDR(&msg, c) == 0);
    CHECK_INT("a descriptor sent", sendmsg(sv[0], &msg, 0), 1);
    /* Cleared before receiving, and widened so both the descriptor and the credentials fit. */
    memset(&control, 0, sizeof control);
    msg.msg_controllen = sizeof control.bytes;
    CHECK_INT("received", recvmsg(sv[1], &msg, 0), 1);
    for (c = CMSG_FIRSTHDR(&msg); c != 0; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
            memcpy(&fd, CMSG_DATA(c), sizeof fd);
        else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS)
            memcpy(&cred, CMSG_DATA(c), sizeof cred);
    }
    /* The received descriptor has a new number, but it must refer to an open file with the same
       status flags. */
    CHECK("a new descriptor of the same file", fd >= 0 && fd != passed && fcntl(fd, F_GETFL) == fcntl(passed, F_GETFL));
    CHECK("the sender's credentials beside it", cred.pid == getpid() && cred.uid == getuid());
    CHECK("no control data cut", !(msg.msg_flags & MSG_CTRUNC));
    close(fd);
    close(passed);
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
    /* The comma expression sets 027, then sets 022 and returns the previous mask, 027, leaving 022
       in force. */
    CHECK_INT("umask returns the old mask", (umask(027), umask(022)), 027);
}

int main(void)
{
    errors();
    large_file();
    mapping();
    pipes_and_vectors();
    processes();
    /* Signal masks, handlers and pending signals are changed only inside these child runs. */
    check_in_child("signal sets", signal_sets);
    sockets();
    system_info();
    check_in_child("waiting with a mask", waiting_with_a_mask);
    watching();
    persona();
    discipline();
    socket_details();
    return check_done("syscalls");
}
