// The group database: lines "name:password:gid:member,member,..." of
// /etc/group, or of a caller's stream.
#include <errno.h>
#include <grp.h>
#include <string.h>
#include "tables/internal.h"

namespace rt {

// Exactly four fields, a decimal number for the group. The member list is
// split in place and its pointers follow the text, aligned; empty names
// (as in "a,,b") are left out.
int fill_group(const char *line, void *record, char *buffer, size_t size)
{
    char *f[4];
    auto *gr = static_cast<struct group *>(record);
    if (!copy_line(line, buffer, size))
        return ERANGE;
    if (split(buffer, ':', f, 4) != 4 || !parse_id(f[2], gr->gr_gid))
        return -1;
    u32 used = static_cast<u32>(f[3] - buffer) + static_cast<u32>(strlen(f[3])) + 1;
    used = (used + 3) & ~3u;
    auto **members = reinterpret_cast<char **>(buffer + used);
    u32 room = used < size ? (size - used) / sizeof(char *) : 0, n = 0;
    for (char *name = f[3]; name != nullptr;) {
        char *comma = strchr(name, ',');
        if (comma != nullptr)
            *comma++ = 0;
        if (*name != 0 && n < room)
            members[n] = name;
        n += *name != 0;
        name = comma;
    }
    if (n >= room)
        return ERANGE;
    members[n] = nullptr;
    gr->gr_name = f[0];
    gr->gr_passwd = f[1];
    gr->gr_mem = members;
    return 0;
}

namespace {
constinit struct group static_group = {};
}
constinit Table group_table = {"/etc/group", fill_group, &static_group, {nullptr, 0}, {nullptr, nullptr, 0}};
}

using rt::group_table;

extern "C" int getgrnam_r(const char *name, struct group *gr, char *buffer, size_t size, struct group **result)
{
    return table_lookup_r(group_table, {name, 0}, gr, buffer, size, reinterpret_cast<void **>(result));
}

extern "C" int getgrgid_r(gid_t gid, struct group *gr, char *buffer, size_t size, struct group **result)
{
    return table_lookup_r(group_table, {nullptr, gid}, gr, buffer, size, reinterpret_cast<void **>(result));
}

extern "C" struct group *getgrnam(const char *name) { return static_cast<struct group *>(table_lookup(group_table, {name, 0})); }
extern "C" struct group *getgrgid(gid_t gid) { return static_cast<struct group *>(table_lookup(group_table, {nullptr, gid})); }
extern "C" struct group *getgrent(void) { return static_cast<struct group *>(table_next(group_table)); }
extern "C" struct group *fgetgrent(FILE *stream) { return static_cast<struct group *>(table_next_in(group_table, stream)); }
// The next getgrent starts again from the beginning.
extern "C" void setgrent(void) { rt::close_table(group_table.file); }
extern "C" void endgrent(void) { rt::close_table(group_table.file); }
