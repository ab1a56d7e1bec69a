// updwtmp and logwtmp: one record added to the end of a login history file.
#include <utmp.h>
#include <utmpx.h>
#include <fcntl.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

// One write to a file opened for appending: a concurrent writer's record
// cannot land inside this one. The file is not created: a system keeps no
// history unless its administrator made the file.
extern "C" void updwtmp(const char *path, const struct utmp *ut)
{
    int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
        write(fd, ut, sizeof *ut);
        close(fd);
    }
}

extern "C" void updwtmpx(const char *, const struct utmpx *) __attribute__((alias("updwtmp")));

// An empty name records the end of the session on line.
extern "C" void logwtmp(const char *line, const char *name, const char *host)
{
    struct utmp ut = {};
    ut.ut_type = name[0] != 0 ? USER_PROCESS : DEAD_PROCESS;
    ut.ut_pid = getpid();
    strncpy(ut.ut_line, line, sizeof ut.ut_line);
    strncpy(ut.ut_user, name, sizeof ut.ut_user);
    strncpy(ut.ut_host, host, sizeof ut.ut_host);
    gettimeofday(&ut.ut_tv, nullptr);
    updwtmp(_PATH_WTMP, &ut);
}
