// pututline: a record written over the one getutid would find, or added
// after the last whole record.
#include <utmp.h>
#include <utmpx.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#include "login/internal.h"

namespace rt {
namespace {
// The whole file, locked as other writers of the file lock it, so that two
// writers neither fill the same free place nor add the same record twice.
// Zero is SEEK_SET from offset 0 for length 0, the whole file; the type is
// set before each use, so the description needs no initial bytes.
constinit struct flock whole_file = {};
static_assert(SEEK_SET == 0);

// Out of line: called to lock and to unlock.
[[gnu::noinline]] int lock_file(short type)
{
    whole_file.l_type = type;
    return fcntl(utmp_file.fd, F_SETLKW, &whole_file);
}

// With the file locked: the search starts at the record last read, which is
// often the one to replace (getutline, then pututline of the changed copy).
// The place to read is always a whole number of records: 0 or one back.
bool put_record(const struct utmp *ut)
{
    u32 place = utmp_file.offset;
    if (place != 0)
        place -= sizeof *ut;
    struct utmp found;
    int fd = utmp_file.fd;
    int error = utmp_find(fd, place, Match::id, ut, found);
    if (error == 0)
        place -= sizeof found;
    else if (error != ESRCH)
        return false;
    ssize_t n = pwrite(fd, ut, sizeof *ut, place);
    if (n != sizeof *ut) {
        if (n >= 0)
            errno = ENOSPC;                 // a short write: the file system is full
        return false;
    }
    utmp_file.offset = place + sizeof *ut;
    return true;
}
}
}

using rt::utmp_file;

extern "C" struct utmp *pututline(const struct utmp *ut)
{
    if (!rt::utmp_open())
        return nullptr;
    if (utmp_file.write_error != 0) {
        errno = utmp_file.write_error;
        return nullptr;
    }
    if (rt::lock_file(F_WRLCK) != 0)
        return nullptr;
    bool done = rt::put_record(ut);
    rt::lock_file(F_UNLCK);
    return done ? static_cast<struct utmp *>(memmove(&rt::utmp_record, ut, sizeof *ut)) : nullptr;
}

extern "C" struct utmpx *pututxline(const struct utmpx *) __attribute__((alias("pututline")));
