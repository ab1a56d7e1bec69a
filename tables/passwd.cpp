// The user database: lines "name:password:uid:gid:gecos:home:shell" of
// /etc/passwd, or of a caller's stream.
#include <errno.h>
#include <pwd.h>
#include "tables/internal.h"

namespace rt {
namespace {
// Exactly seven fields, with decimal numbers for the two identities.
int fill_passwd(const char *line, void *record, char *buffer, size_t size)
{
    // Each field pointer points into buffer, so the record's strings stay valid only as long as
    // that buffer's contents do.
    char *f[7];
    auto *pw = static_cast<struct passwd *>(record);
    // A line that does not fit in buffer gives ERANGE, not -1, so callers can tell it apart from a
    // malformed line.
    if (!copy_line(line, buffer, size))
        return ERANGE;
    // "root:x:0:0:root:/root:/bin/sh" splits into 7 fields with ids 0 and 0; "root:x:0" gives 3
    // fields and -1. pw_uid may already be written when the gid fails to parse.
    if (split(buffer, ':', f, 7) != 7 || !parse_id(f[2], pw->pw_uid) || !parse_id(f[3], pw->pw_gid))
        return -1;
    pw->pw_name = f[0];
    pw->pw_passwd = f[1];
    pw->pw_gecos = f[4];
    pw->pw_dir = f[5];
    pw->pw_shell = f[6];
    return 0;
}

// The non-reentrant forms fill this one record and return it, so each call overwrites what an
// earlier call returned.
constinit struct passwd static_passwd = {};
// Storage starts empty and the file unopened; getpwent opens the path on its first call.
constinit Table passwd_table = {"/etc/passwd", fill_passwd, &static_passwd, {nullptr, 0}, {nullptr, nullptr, 0}};
}
}

using rt::passwd_table;

extern "C" int getpwnam_r(const char *name, struct passwd *pw, char *buffer, size_t size, struct passwd **result)
{
    // A key with a name and id 0 looks up by name; getpwuid's null name with a uid looks up by
    // number.
    return table_lookup_r(passwd_table, {name, 0}, pw, buffer, size, reinterpret_cast<void **>(result));
}

extern "C" int getpwuid_r(uid_t uid, struct passwd *pw, char *buffer, size_t size, struct passwd **result)
{
    return table_lookup_r(passwd_table, {nullptr, uid}, pw, buffer, size, reinterpret_cast<void **>(result));
}

extern "C" struct passwd *getpwnam(const char *name) { return static_cast<struct passwd *>(table_lookup(passwd_table, {name, 0})); }
extern "C" struct passwd *getpwuid(uid_t uid) { return static_cast<struct passwd *>(table_lookup(passwd_table, {nullptr, uid})); }
extern "C" struct passwd *getpwent(void) { return static_cast<struct passwd *>(table_next(passwd_table)); }
// Reads the caller's stream, not passwd_table.file, so the getpwent position is untouched; the
// static record is still shared.
extern "C" struct passwd *fgetpwent(FILE *stream) { return static_cast<struct passwd *>(table_next_in(passwd_table, stream)); }
// The next getpwent starts again from the beginning.
extern "C" void setpwent(void) { rt::close_table(passwd_table.file); }
// This is the same call as setpwent: closing the file both releases it and rewinds the next
// getpwent.
extern "C" void endpwent(void) { rt::close_table(passwd_table.file); }
