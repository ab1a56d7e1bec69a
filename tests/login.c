/* Login records in a file of the test's own, and the login name of a
   pseudo-terminal's user. */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utmp.h>
#include <utmpx.h>
#include "check.h"

#define FILE_NAME "utmp.rec"
#define HISTORY "wtmp.rec"

static struct utmp record(short type, const char *id, const char *line, const char *user)
{
    struct utmp u;
    memset(&u, 0, sizeof u);
    u.ut_type = type;
    memcpy(u.ut_id, id, strlen(id));
    memcpy(u.ut_line, line, strlen(line));
    memcpy(u.ut_user, user, strlen(user));
    u.ut_tv.tv_sec = 1000000000;
    return u;
}

static long file_size(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 ? (long)st.st_size : -1;
}

static void fresh(const char *path)
{
    close(open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
}

/* Whether the record at index i of path says user (the file read with a
   descriptor of its own). */
static int user_at(const char *path, int i, const char *user)
{
    struct utmp u;
    int fd = open(path, O_RDONLY);
    int ok = pread(fd, &u, sizeof u, (off_t)i * (off_t)sizeof u) == (ssize_t)sizeof u &&
             strncmp(u.ut_user, user, sizeof u.ut_user) == 0;
    close(fd);
    return ok;
}

/* The file holds, in order: a boot record, a getty on tty1, alice on pts/0
   and a finished session on pts/1. */
static const struct { short type; const char *id, *line, *user; } start[] = {
    { BOOT_TIME, "~~", "~", "reboot" },
    { LOGIN_PROCESS, "1", "tty1", "LOGIN" },
    { USER_PROCESS, "ts/0", "pts/0", "alice" },
    { DEAD_PROCESS, "ts/1", "pts/1", "" },
};

static void without_file(void)
{
    struct utmp u = record(USER_PROCESS, "x", "x", "x");
    unlink(FILE_NAME);
    CHECK_INT("utmpname", utmpname(FILE_NAME), 0);
    errno = 0;
    CHECK("getutent of a missing file", getutent() == NULL && errno == ENOENT);
    errno = 0;
    CHECK("pututline does not create it", pututline(&u) == NULL && errno == ENOENT && file_size(FILE_NAME) == -1);
    fresh(FILE_NAME);
    endutent();
    errno = 0;
    CHECK("an empty file: the end, errno untouched", getutent() == NULL && errno == 0);
}

static void writing(void)
{
    unsigned int i;
    struct utmp u, *r;
    for (i = 0; i < COUNT(start); i++) {
        u = record(start[i].type, start[i].id, start[i].line, start[i].user);
        r = pututline(&u);
        CHECK("pututline returns its own copy", r != NULL && r != &u && memcmp(r, &u, sizeof u) == 0);
        CHECK_INT("each new record is added", file_size(FILE_NAME), (long)((i + 1) * sizeof u));
    }
    setutent();
    for (i = 0; i < COUNT(start); i++) {
        r = getutent();
        CHECK("getutent in order", r != NULL && r->ut_type == start[i].type && strcmp(r->ut_line, start[i].line) == 0);
    }
    errno = 0;
    CHECK("then the end", getutent() == NULL && errno == 0);
}

/* getutid and getutline from the start: what each key finds (the index
   in start[], or -1: ESRCH, -2: EINVAL). */
static const struct { short type; const char *id, *line; int want; } keys[] = {
    { BOOT_TIME, "", "", 0 },            /* the clock records by their type alone */
    { RUN_LVL, "", "", -1 },
    { NEW_TIME, "~~", "", -1 },
    { INIT_PROCESS, "1", "", 1 },        /* any process record by its id */
    { USER_PROCESS, "ts/1", "", 3 },
    { DEAD_PROCESS, "ts/0", "", 2 },
    { LOGIN_PROCESS, "ts/9", "", -1 },
    { EMPTY, "1", "", -2 },
    { ACCOUNTING, "1", "", -2 },
};
static const struct { const char *line; int want; } lines[] = {
    { "pts/0", 2 }, { "tty1", 1 },
    { "pts/1", -1 },                     /* a DEAD_PROCESS is nobody's line */
    { "~", -1 }, { "pts", -1 },
};

static void searching(void)
{
    unsigned int i;
    struct utmp key, *r, mine, *got;
    for (i = 0; i < COUNT(keys); i++) {
        key = record(keys[i].type, keys[i].id, "", "");
        setutent();
        errno = 0;
        r = getutid(&key);
        if (keys[i].want >= 0)
            CHECK(keys[i].id, r != NULL && strcmp(r->ut_line, start[keys[i].want].line) == 0 && errno == 0);
        else
            CHECK(keys[i].id, r == NULL && errno == (keys[i].want == -1 ? ESRCH : EINVAL));
    }
    for (i = 0; i < COUNT(lines); i++) {
        key = record(USER_PROCESS, "", lines[i].line, "");
        setutent();
        errno = 0;
        r = getutline(&key);
        if (lines[i].want >= 0)
            CHECK(lines[i].line, r != NULL && strcmp(r->ut_user, start[lines[i].want].user) == 0);
        else
            CHECK(lines[i].line, r == NULL && errno == ESRCH);
    }
    /* Searches go forward from the current place. */
    key = record(BOOT_TIME, "", "pts/0", "");
    setutent();
    CHECK("getutline past the boot record", getutline(&key) != NULL);
    errno = 0;
    CHECK("getutid does not look back", getutid(&key) == NULL && errno == ESRCH);
    /* The _r forms fill the caller's buffer, and say -1 at the end. */
    setutent();
    CHECK("getutent_r", getutent_r(&mine, &got) == 0 && got == &mine && mine.ut_type == BOOT_TIME);
    CHECK("getutid_r", getutid_r(&key, &mine, &got) == -1 && got == NULL);
    key.ut_type = USER_PROCESS;
    setutent();
    CHECK("getutline_r", getutline_r(&key, &mine, &got) == 0 && got == &mine && strcmp(mine.ut_user, "alice") == 0);
    key.ut_type = EMPTY;
    errno = 0;
    CHECK("getutid_r of an EMPTY key", getutid_r(&key, &mine, &got) == -1 && got == NULL && errno == EINVAL);
    /* The static forms return one record, the x forms the same one. */
    setutent();
    r = getutent();
    CHECK("one static record", r != NULL && getutent() == r && (void *)getutxent() == (void *)r);
}

static void replacing(void)
{
    struct utmp u = record(USER_PROCESS, "ts/1", "pts/1", "bob"), *r;
    long size = file_size(FILE_NAME);
    setutent();
    r = pututline(&u);
    CHECK("a process record replaces its id's", r != NULL && file_size(FILE_NAME) == size && user_at(FILE_NAME, 3, "bob"));
    /* The usual logout: find the line, change the found record, put it back. */
    u = record(USER_PROCESS, "", "pts/0", "");
    setutent();
    r = getutline(&u);
    CHECK("alice's line", r != NULL);
    if (r) {
        r->ut_type = DEAD_PROCESS;
        memset(r->ut_user, 0, sizeof r->ut_user);
        CHECK("the changed record goes back in place", pututline(r) == r && file_size(FILE_NAME) == size && user_at(FILE_NAME, 2, ""));
    }
    u = record(BOOT_TIME, "", "~", "again");
    setutent();
    CHECK("a clock record replaces its type's", pututline(&u) != NULL && file_size(FILE_NAME) == size && user_at(FILE_NAME, 0, "again"));
    u = record(EMPTY, "", "", "empty");
    setutent();
    CHECK("an EMPTY record is added", pututline(&u) != NULL && pututline(&u) != NULL && file_size(FILE_NAME) == size + 2 * (long)sizeof u);
    u = record(ACCOUNTING, "", "", "acct");
    setutent();
    CHECK("an ACCOUNTING record is added", pututxline((struct utmpx *)&u) != NULL && file_size(FILE_NAME) == size + 3 * (long)sizeof u);
}

/* A short record at the end is not a record: reading stops before it, and
   a new record takes its place. */
static void short_tail(void)
{
    int fd = open(FILE_NAME, O_WRONLY | O_APPEND), n = 0;
    long size = file_size(FILE_NAME);
    struct utmp u = record(LOGIN_PROCESS, "9", "tty9", "LOGIN");
    write(fd, "abc", 3);
    close(fd);
    setutent();
    while (getutent())
        n++;
    CHECK_INT("whole records read", n, size / (long)sizeof u);
    setutent();
    CHECK("the new record", pututline(&u) != NULL && file_size(FILE_NAME) == size + (long)sizeof u && user_at(FILE_NAME, n, "LOGIN"));
}

static void names(void)
{
    char name[PATH_MAX + 8];
    struct utmp u = record(USER_PROCESS, "d", "d", "d");
    memset(name, 'a', sizeof name - 1);
    name[sizeof name - 1] = 0;
    errno = 0;
    CHECK("a name too long", utmpname(name) == -1 && errno == ENAMETOOLONG);
    /* A directory opens for reading only: reading fails, and writing fails
       with the reason the file could not be opened for writing. */
    CHECK_INT("utmpxname", utmpxname("."), 0);
    errno = 0;
    CHECK("reading a directory", getutent() == NULL && errno == EISDIR);
    errno = 0;
    CHECK("writing to it", pututline(&u) == NULL && errno == EISDIR);
    /* The name is copied. */
    strcpy(name, FILE_NAME);
    utmpname(name);
    strcpy(name, "elsewhere");
    setutxent();
    CHECK("the copied name", getutent() != NULL);
    endutxent();
}

static void history(void)
{
    struct utmp u = record(USER_PROCESS, "h", "pts/5", "carol"), *r;
    unlink(HISTORY);
    updwtmp(HISTORY, &u);
    CHECK("updwtmp does not create the file", file_size(HISTORY) == -1);
    fresh(HISTORY);
    updwtmp(HISTORY, &u);
    u.ut_type = DEAD_PROCESS;
    updwtmpx(HISTORY, (struct utmpx *)&u);
    CHECK_INT("two records added", file_size(HISTORY), 2 * (long)sizeof u);
    utmpname(HISTORY);
    r = getutent();
    CHECK("the first as written", r != NULL && r->ut_type == USER_PROCESS && strcmp(r->ut_name, "carol") == 0);
    r = getutent();
    CHECK("the second", r != NULL && r->ut_type == DEAD_PROCESS && r->ut_time == 1000000000);
}

/* The session's audit identity, when the kernel has one for it. */
static int login_uid(void)
{
    char text[16] = "";
    int fd = open("/proc/self/loginuid", O_RDONLY);
    read(fd, text, sizeof text - 1);
    close(fd);
    return fd < 0 || strcmp(text, "4294967295") == 0 ? -1 : atoi(text);
}

static void no_terminal(void)
{
    char buffer[64];
    errno = 1234;
    CHECK_INT("getlogin_r with no terminal", getlogin_r(buffer, sizeof buffer), ENOTTY);
    CHECK_INT("leaves errno", errno, 1234);
    CHECK("getlogin with no terminal", getlogin() == NULL && errno == ENOTTY);
}

/* Standard input a pseudo-terminal whose line has a record. */
static void on_terminal(void)
{
    int master = getpt(), slave;
    char *path, buffer[40];
    struct utmp u;
    unlockpt(master);
    path = ptsname(master);
    slave = open(path, O_RDWR | O_NOCTTY);
    dup2(slave, 0);
    fresh(FILE_NAME);
    utmpname(FILE_NAME);
    u = record(LOGIN_PROCESS, "a", path + 5, "LOGIN");
    pututline(&u);
    errno = 0;
    CHECK_INT("a LOGIN_PROCESS is nobody", getlogin_r(buffer, sizeof buffer), ENXIO);
    u = record(USER_PROCESS, "b", path + 5, "alice");
    pututline(&u);
    CHECK_STR("getlogin", getlogin(), "alice");
    CHECK_INT("getlogin_r with no room for the terminator", getlogin_r(buffer, 5), ERANGE);
    CHECK("getlogin_r", getlogin_r(buffer, 6) == 0 && strcmp(buffer, "alice") == 0 && errno == 0);
    u = record(USER_PROCESS, "b", path + 5, "");
    memset(u.ut_user, 'z', sizeof u.ut_user);
    setutent();
    pututline(&u);
    CHECK("a name of the whole field", getlogin_r(buffer, 33) == 0 && strlen(buffer) == UT_NAMESIZE && buffer[0] == 'z');
    utmpname("absent.rec");
    CHECK("no file, no record", getlogin() == NULL && errno == ENXIO);
    close(slave);
    close(master);
}

/* With an audit identity the records are not read. */
static void audited(void)
{
    int fd = open("/proc/self/loginuid", O_WRONLY);
    if (fd >= 0 && write(fd, "0", 1) == 1) {
        close(fd);
        CHECK_STR("the audit identity's name", getlogin(), getpwuid(0) ? getpwuid(0)->pw_name : "(no user 0)");
    }
}

int main(void)
{
    alarm(60);
    CHECK("the record's size", sizeof(struct utmp) == 384 && sizeof(struct utmpx) == 384);
    CHECK("its last fields", offsetof(struct utmp, ut_tv) == 340 && offsetof(struct utmpx, ut_addr_v6) == 348);
    without_file();
    writing();
    searching();
    replacing();
    short_tail();
    names();
    history();
    if (login_uid() < 0) {
        no_terminal();
        check_in_child("on a terminal", on_terminal);
    }
    check_in_child("with an audit identity", audited);
    return check_done("login");
}
