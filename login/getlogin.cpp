// getlogin_r and getlogin: the name of the user logged in on this session.
// The session's audit identity (/proc/self/loginuid, which login programs
// set, and all that systems keeping no login records have) comes first;
// without one, the USER_PROCESS record of the terminal on standard input in
// the login-record file that utmpname last named.
#include <unistd.h>
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include "login/internal.h"
#include "sysconf/internal.h"

namespace rt {
namespace {
constinit char login_buffer[256] = {};

// The text, of at most limit bytes, and a terminator into name. Out of
// line: both sources of the name end here.
[[gnu::noinline]] int copy_name(const char *text, size_t limit, char *name, size_t size)
{
    size_t length = strnlen(text, limit);
    if (length >= size)
        return ERANGE;
    memcpy(name, text, length);
    name[length] = 0;
    return 0;
}

// The two sources of the name each have one caller, getlogin_r: inlined
// there, they share its frame rather than each saving and restoring
// registers around a large one of its own.

// -1 when the session has no audit identity (the kernel shows 4294967295)
// or no user has it.
[[gnu::always_inline]] inline int audit_name(char *name, size_t size)
{
    char text[16];
    if (read_small_file("/proc/self/loginuid", text, sizeof text) < 0)
        return -1;
    char *end;
    unsigned long uid = strtoul(text, &end, 10);
    struct passwd pw, *found;
    char lines[1024];
    if (end == text || uid == 4294967295UL || getpwuid_r(uid, &pw, lines, sizeof lines, &found) != 0 || !found)
        return -1;
    return copy_name(pw.pw_name, size, name, size);
}

[[gnu::always_inline]] inline int terminal_user(char *name, size_t size)
{
    char path[sizeof "/dev/" + UT_LINESIZE];
    int error = ttyname_r(0, path, sizeof path);
    if (error != 0)
        return error == ERANGE ? ENXIO : ENOTTY;    // too long a name has no record
    struct utmp key, r;
    strncpy(key.ut_line, strncmp(path, "/dev/", 5) == 0 ? path + 5 : path, sizeof key.ut_line);
    int fd = open(utmp_file.path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ENXIO;
    u32 offset = 0;
    while ((error = utmp_find(fd, offset, Match::line, &key, r)) == 0 && r.ut_type != USER_PROCESS) {
    }
    close(fd);
    if (error != 0)
        return ENXIO;
    return copy_name(r.ut_user, sizeof r.ut_user, name, size);
}

}
}

// errno is left as it was: the result is the error number.
extern "C" int getlogin_r(char *name, size_t size)
{
    int saved = errno;
    int error = rt::audit_name(name, size);
    if (error < 0)
        error = rt::terminal_user(name, size);
    errno = saved;
    return error;
}

extern "C" char *getlogin(void)
{
    int error = getlogin_r(rt::login_buffer, sizeof rt::login_buffer);
    if (error == 0)
        return rt::login_buffer;
    errno = error;
    return nullptr;
}
