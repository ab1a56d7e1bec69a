/* Login records against the scripted stand-in kernel: the system's history
   file stands in for a file of the test's own, and the kernel refuses what
   it cannot be made to refuse for root. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#include <utmp.h>
#include "check.h"
#include "fake/fake.h"

#define HISTORY "wtmp.fake"
#define FILE_NAME "utmp.fake"

/* Where call nr first appears in the log from index from; fake_count when
   nowhere. */
static unsigned long find(unsigned long nr, unsigned long from)
{
    while (from < fake_count && from < FAKE_LOG && fake_log[from].nr != nr)
        from++;
    return from < FAKE_LOG ? from : fake_count;
}

static int calls(unsigned long nr)
{
    unsigned long i;
    int n = 0;
    for (i = 0; i < fake_count && i < FAKE_LOG; i++)
        n += fake_log[i].nr == nr;
    return n;
}

static struct utmp last;

/* The record at index i of path into last. */
static int read_back(const char *path, int i)
{
    int fd = open(path, O_RDONLY);
    int ok = pread(fd, &last, sizeof last, (off_t)i * (off_t)sizeof last) == (ssize_t)sizeof last;
    close(fd);
    return ok;
}

static void history(void)
{
    int fd = open(HISTORY, O_RDWR | O_CREAT | O_TRUNC, 0644);
    unsigned long at;
    fake_reset();
    fake_answer(nr_open, dup(fd));
    fake_answer(nr_getpid, 987);
    logwtmp("pts/3", "bob", "far.example");
    at = find(nr_open, 0);
    CHECK("logwtmp opens the system's history", at < fake_count && check_same((const char *)fake_log[at].arg[0], _PATH_WTMP));
    CHECK("for appending, not creating", at < fake_count && fake_log[at].arg[1] == (O_WRONLY | O_APPEND | O_CLOEXEC | O_LARGEFILE));
    CHECK("in one write", calls(nr_write) == 1 && fake_log[find(nr_write, 0)].arg[2] == sizeof last);
    CHECK("a login", read_back(HISTORY, 0) && last.ut_type == USER_PROCESS && last.ut_pid == 987);
    CHECK("its names", strcmp(last.ut_line, "pts/3") == 0 && strcmp(last.ut_user, "bob") == 0 &&
                           strcmp(last.ut_host, "far.example") == 0 && last.ut_id[0] == 0);
    CHECK("its time", last.ut_tv.tv_sec > 1000000000 && last.ut_tv.tv_usec >= 0 && last.ut_tv.tv_usec < 1000000);
    fake_reset();
    fake_answer(nr_open, dup(fd));
    logwtmp("pts/3", "", "");
    CHECK("an empty name: a logout", read_back(HISTORY, 1) && last.ut_type == DEAD_PROCESS &&
                                        strcmp(last.ut_line, "pts/3") == 0 && last.ut_user[0] == 0);
    close(fd);
}

static struct utmp record(short type, const char *id)
{
    struct utmp u;
    memset(&u, 0, sizeof u);
    u.ut_type = type;
    memcpy(u.ut_id, id, strlen(id));
    return u;
}

static void writing(void)
{
    struct utmp u = record(USER_PROCESS, "1");
    unsigned long lock, put;
    close(open(FILE_NAME, O_WRONLY | O_CREAT | O_TRUNC, 0644));
    utmpname(FILE_NAME);
    /* The file can be opened for reading only. */
    fake_reset();
    fake_answer(nr_open, -EACCES);
    errno = 0;
    CHECK("read-only: the end", getutent() == NULL && errno == 0);
    CHECK("pututline fails as the open did", pututline(&u) == NULL && errno == EACCES);
    CHECK("and writes nothing", calls(nr_pwrite) == 0 && calls(nr_fcntl) == 0);
    endutent();
    /* The writer holds a lock from before its search until after its write. */
    fake_reset();
    CHECK("pututline", pututline(&u) != NULL);
    lock = find(nr_fcntl, 0);
    put = find(nr_pwrite, 0);
    CHECK("a lock first", lock < put && fake_log[lock].arg[1] == F_SETLKW && find(nr_pread, 0) > lock);
    CHECK("released after the write", find(nr_fcntl, put) < fake_count && calls(nr_fcntl) == 2);
    /* What fails, fails the call, and the lock is released. */
    fake_reset();
    fake_answer(nr_fcntl, -EINTR);
    errno = 0;
    CHECK("no lock, no write", pututline(&u) == NULL && errno == EINTR && calls(nr_pwrite) == 0);
    fake_reset();
    fake_answer(nr_pwrite, 100);
    errno = 0;
    CHECK("a short write: the disk is full", pututline(&u) == NULL && errno == ENOSPC && calls(nr_fcntl) == 2);
    fake_reset();
    fake_answer(nr_pread, -EIO);
    errno = 0;
    CHECK("a read error in the search", pututline(&u) == NULL && errno == EIO && calls(nr_fcntl) == 2);
    fake_reset();
    fake_answer(nr_pread, -EIO);
    errno = 0;
    CHECK("a read error in getutent", getutent() == NULL && errno == EIO);
    endutent();
}

int main(void)
{
    alarm(60);
    history();
    writing();
    return check_done("fake_login");
}
