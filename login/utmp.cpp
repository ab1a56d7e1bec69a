// The login-record file: which file, opening and closing it, and reading
// its records in turn or by what they say.
#include <utmp.h>
#include <utmpx.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stddef.h>
#include <string.h>
#include <unistd.h>
#include "login/internal.h"

// Other programs of this target read and write the file in this layout.
static_assert(sizeof(struct utmp) == 384 && sizeof(struct utmpx) == 384);
static_assert(offsetof(struct utmp, ut_pid) == 4 && offsetof(struct utmp, ut_line) == 8);
static_assert(offsetof(struct utmp, ut_id) == 40 && offsetof(struct utmp, ut_user) == 44);
static_assert(offsetof(struct utmp, ut_host) == 76 && offsetof(struct utmp, ut_exit) == 332);
static_assert(offsetof(struct utmp, ut_session) == 336 && offsetof(struct utmp, ut_tv) == 340);
static_assert(offsetof(struct utmp, ut_addr_v6) == 348 && offsetof(struct utmp, __ut_reserved) == 364);
static_assert(offsetof(struct utmpx, ut_tv) == offsetof(struct utmp, ut_tv));
// So is the last-login file, which the library itself does not read.
static_assert(sizeof(struct lastlog) == 292 && offsetof(struct lastlog, ll_line) == 4);
static_assert(offsetof(struct lastlog, ll_host) == 36);

namespace rt {
constinit UtmpFile utmp_file = {_PATH_UTMP, -1, 0, 0};
constinit struct utmp utmp_record = {};

namespace {
constinit char path_buffer[PATH_MAX] = {};

bool is_process(short type) { return type >= INIT_PROCESS && type <= DEAD_PROCESS; }

bool matches(Match how, const struct utmp *key, const struct utmp &r)
{
    if (how == Match::any)
        return true;
    if (how == Match::line) {
        if (r.ut_type != LOGIN_PROCESS && r.ut_type != USER_PROCESS)
            return false;
        return strncmp(r.ut_line, key->ut_line, sizeof r.ut_line) == 0;
    }
    short type = key->ut_type;
    if (!is_process(type))             // other types than these are never replaced: pututline adds them
        return r.ut_type == type && type >= RUN_LVL && type <= OLD_TIME;
    return is_process(r.ut_type) && strncmp(r.ut_id, key->ut_id, sizeof r.ut_id) == 0;
}

// The common body of the searches: buffer, or null at the end (errno
// untouched for getutent, ESRCH for a search) or on a failure.
struct utmp *next_match(Match how, const struct utmp *key, struct utmp *buffer)
{
    if (!utmp_open())
        return nullptr;
    int error = utmp_find(utmp_file.fd, utmp_file.offset, how, key, *buffer);
    if (error == 0)
        return buffer;
    if (how != Match::any || error != ESRCH)
        errno = error;
    return nullptr;
}

// Only the clock, run-level and process records can be looked for. Out of
// line: both getutid forms call it.
[[gnu::noinline]] struct utmp *next_id(const struct utmp *key, struct utmp *buffer)
{
    if (key->ut_type >= RUN_LVL && key->ut_type <= DEAD_PROCESS)
        return next_match(Match::id, key, buffer);
    errno = EINVAL;
    return nullptr;
}

// The _r forms' result: 0, or -1 with *result null.
int result_of(struct utmp *found, struct utmp **result)
{
    *result = found;
    return found ? 0 : -1;
}
}

bool utmp_open()
{
    if (utmp_file.fd >= 0)
        return true;
    int saved = errno;              // a file opened for reading is no failure
    int fd = open(utmp_file.path, O_RDWR | O_CLOEXEC), write_error = 0;
    if (fd < 0) {
        write_error = errno;
        errno = saved;
        fd = open(utmp_file.path, O_RDONLY | O_CLOEXEC);
    }
    utmp_file = {utmp_file.path, fd, write_error, 0};
    return fd >= 0;
}

int utmp_find(int fd, u32 &offset, Match how, const struct utmp *key, struct utmp &found)
{
    struct utmp r;
    for (;;) {
        ssize_t n = pread(fd, &r, sizeof r, offset);
        if (n != sizeof r)
            return n < 0 ? errno : ESRCH;
        offset += sizeof r;
        if (matches(how, key, r)) {
            found = r;
            return 0;
        }
    }
}
}

using rt::utmp_file;
using rt::Match;

extern "C" void setutent(void) { utmp_file.offset = 0; }

extern "C" void endutent(void)
{
    if (utmp_file.fd >= 0)
        close(utmp_file.fd);
    utmp_file.fd = -1;
}

// The name is copied: the caller's string may not outlive the next call.
extern "C" int utmpname(const char *path)
{
    size_t n = strlen(path);
    if (n >= sizeof rt::path_buffer) {
        errno = ENAMETOOLONG;
        return -1;
    }
    endutent();
    utmp_file.path = static_cast<const char *>(memcpy(rt::path_buffer, path, n + 1));
    return 0;
}

extern "C" int getutent_r(struct utmp *buffer, struct utmp **result)
{
    return rt::result_of(rt::next_match(Match::any, nullptr, buffer), result);
}

extern "C" int getutid_r(const struct utmp *key, struct utmp *buffer, struct utmp **result)
{
    return rt::result_of(rt::next_id(key, buffer), result);
}

extern "C" int getutline_r(const struct utmp *key, struct utmp *buffer, struct utmp **result)
{
    return rt::result_of(rt::next_match(Match::line, key, buffer), result);
}

extern "C" struct utmp *getutent(void) { return rt::next_match(Match::any, nullptr, &rt::utmp_record); }
extern "C" struct utmp *getutid(const struct utmp *key) { return rt::next_id(key, &rt::utmp_record); }
extern "C" struct utmp *getutline(const struct utmp *key) { return rt::next_match(Match::line, key, &rt::utmp_record); }

// The portable names are the same functions.
extern "C" void setutxent(void) __attribute__((alias("setutent")));
extern "C" void endutxent(void) __attribute__((alias("endutent")));
extern "C" int utmpxname(const char *) __attribute__((alias("utmpname")));
extern "C" struct utmpx *getutxent(void) __attribute__((alias("getutent")));
extern "C" struct utmpx *getutxid(const struct utmpx *) __attribute__((alias("getutid")));
extern "C" struct utmpx *getutxline(const struct utmpx *) __attribute__((alias("getutline")));
