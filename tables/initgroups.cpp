// initgroups: the caller's supplementary groups become the user's groups
// from /etc/group, with the given group among them.
#include <grp.h>
#include <stdlib.h>

extern "C" int initgroups(const char *user, gid_t group)
{
    int n = 0;
    gid_t *groups = nullptr;
    // The first call only counts; the file may grow between calls.
    while (getgrouplist(user, group, groups, &n) < 0) {
        free(groups);
        groups = static_cast<gid_t *>(malloc(static_cast<size_t>(n) * sizeof(gid_t)));
        if (groups == nullptr)
            return -1;                  // ENOMEM
    }
    int r = setgroups(static_cast<size_t>(n), groups);
    free(groups);
    return r;
}
