// The directory handle's layout, the 48-bit generator's core and the login
// records' file, shared by the files of each family.
#ifndef TERN_MISC_INTERNAL_H
#define TERN_MISC_INTERNAL_H
#include <dirent.h>
#include <utmp.h>
#include "internal/base.h"

namespace rt {
// The record buffer of a directory handle, and the byte count asked of
// every getdents64 call.
constexpr unsigned dir_buffer_size = 4140;

// The text of the file at path, read in one call into size bytes of text
// and ended with a null: its length, or -1 when it cannot be opened or
// gives nothing.
int read_small_file(const char *path, char *text, u32 size);

// The state of lrand48, mrand48, srand48 and seed48: 0 until seeded.
extern u16 rand48_state[3];
// Advances the 48-bit state x (least significant word first) one step and
// returns bits 47 to 16 of the new state.
u32 rand48_step(u16 *x);
}

// The handle behind the public header's opaque DIR: one allocated block
// that holds the records the kernel last delivered.
struct __tern_dir {
    int fd;
    int left;                   // bytes of records not yet handed out; 0: refill
    char *next;                 // the record readdir returns next, while left != 0
    // Directory offsets telldir met that do not fit in a long (the 64-bit
    // hashes some file systems give a 64-bit kernel's callers); a long below
    // -1 stands for one by its place here. Allocated, null until the first.
    rt::i64 *marks;
    rt::u32 mark_count;
    char buffer[rt::dir_buffer_size];
};

namespace rt {
// A new handle on the directory open on fd (-1: to be set), with nothing
// read; null when it cannot be allocated.
DIR *dir_new(int fd);
}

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
