// getgrouplist: the given group, then every group of /etc/group that names
// the user as a member.
#include <errno.h>
#include <grp.h>
#include <stdlib.h>
#include <string.h>
#include "tables/internal.h"

namespace rt {
namespace {
bool is_member(const struct group &gr, const char *user)
{
    for (char **m = gr.gr_mem; *m != nullptr; m++)
        if (strcmp(*m, user) == 0)
            return true;
    return false;
}
}
}

// The count goes on past *ngroups: with too little room the result is -1
// and *ngroups says how much is needed. The given group is not repeated
// when the file lists the user in it too. A file that cannot be read adds
// nothing, and errno stays as it was.
extern "C" int getgrouplist(const char *user, gid_t group, gid_t *groups, int *ngroups)
{
    int saved = errno, count = 1;
    if (*ngroups > 0)
        groups[0] = group;
    rt::LineReader reader = {nullptr, nullptr, 0};
    rt::Storage storage = {nullptr, 0};
    struct group gr;
    rt::Target target = {&gr, nullptr, 0, &storage};
    if (rt::open_table(reader, "/etc/group")) {
        while (rt::next_entry(reader, rt::fill_group, target) == 0) {
            if (gr.gr_gid == group || !rt::is_member(gr, user))
                continue;
            if (count < *ngroups)
                groups[count] = gr.gr_gid;
            count++;
        }
    }
    rt::close_table(reader);
    free(reader.line);
    free(storage.data);
    errno = saved;
    bool fits = count <= *ngroups;
    *ngroups = count;
    return fits ? count : -1;
}
