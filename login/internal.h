// The login records' file, shared by the files of the family.
#ifndef TERN_LOGIN_INTERNAL_H
#define TERN_LOGIN_INTERNAL_H
#include <utmp.h>
#include "internal/base.h"

namespace rt {
// The login-record file of setutent, getutent, pututline and the like.
struct UtmpFile {
    const char *path;           // the system's, until utmpname names another
    int fd;                     // -1: closed
    int write_error;            // 0, or why the file could be opened for reading only
    u32 offset;                 // where the next record is read: within 4 GiB
                                // (eleven million records)
};
extern UtmpFile utmp_file;
extern struct utmp utmp_record; // what the forms without a caller's buffer return

// The file open, for writing when it can be; false (errno set) when not even
// for reading.
bool utmp_open();

// Which records a search takes: every one, those getutid matches (by type
// for the clock and run-level records, by ut_id for the four kinds of
// process), or the LOGIN_PROCESS and USER_PROCESS records of key's line.
enum class Match { any, id, line };
// The first record of fd at or after offset that matches key, into found,
// with offset just past it: 0; or ESRCH with offset at the end of the whole
// records (a short record at the end is none); or a read's error number.
int utmp_find(int fd, u32 &offset, Match how, const struct utmp *key, struct utmp &found);
}

#endif
