// realpath: resolves a path one component at a time, as the kernel's own
// lookup does, following each symbolic link by putting its target in front
// of what is left to resolve. lstat, readlink and getcwd are all it asks of
// the kernel.
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "internal/base.h"

namespace rt {
namespace {
// The kernel's own bound on the links one lookup follows.
constexpr int max_links = 40;

struct Resolver {
    char *out;              // the resolved path: no trailing slash, "" for the root
    u32 length;             // of out
    u32 rest;               // what is left to resolve: pending + rest, up to its NUL
    int links;              // symbolic links followed so far
    char pending[PATH_MAX]; // what is left sits at the end, so a target fits in front
};

bool fail(int error)
{
    errno = error;
    return false;
}

// A relative path starts from the working directory.
bool start(Resolver &r, const char *path)
{
    u32 n = strlen(path);
    if (n >= PATH_MAX)
        return fail(ENAMETOOLONG);
    r.rest = PATH_MAX - 1 - n;
    memcpy(r.pending + r.rest, path, n + 1);
    r.length = 0;
    r.links = 0;
    if (*path == '/')
        return true;
    if (getcwd(r.out, PATH_MAX) == nullptr)
        return false;
    if (r.out[0] != '/')    // a directory outside the root: no path leads to it
        return fail(ENOENT);
    r.length = strlen(r.out);
    if (r.length == 1)
        r.length = 0;
    return true;
}

// Puts the target of the link that out names in front of what is left; the
// link's own component goes, or all of out for an absolute target.
bool follow(Resolver &r, u32 parent)
{
    if (++r.links > max_links)
        return fail(ELOOP);
    ssize_t n = readlink(r.out, r.pending, r.rest);
    if (n < 0)
        return false;
    if (static_cast<u32>(n) >= r.rest)
        return fail(ENAMETOOLONG);
    memmove(r.pending + r.rest - n, r.pending, n);
    r.rest -= n;
    r.length = r.pending[r.rest] == '/' ? 0 : parent;
    return true;
}

// Adds one component (not "." or "..") to out and looks at what it names.
bool descend(Resolver &r, const char *name, u32 n)
{
    u32 parent = r.length;
    if (parent + 1 + n >= PATH_MAX)
        return fail(ENAMETOOLONG);
    r.out[parent] = '/';
    memcpy(r.out + parent + 1, name, n);
    r.length = parent + 1 + n;
    r.out[r.length] = 0;
    struct stat st;
    if (lstat(r.out, &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return follow(r, parent);
    // Anything after it, even a lone slash, needs a directory.
    if (!S_ISDIR(st.st_mode) && r.pending[r.rest] != 0)
        return fail(ENOTDIR);
    return true;
}

bool resolve(Resolver &r, const char *path)
{
    if (!start(r, path))
        return false;
    for (;;) {
        while (r.pending[r.rest] == '/')
            r.rest++;
        const char *name = r.pending + r.rest;
        u32 n = strcspn(name, "/");
        if (n == 0)
            break;
        r.rest += n;
        if (n == 1 && name[0] == '.')
            continue;
        if (n == 2 && name[0] == '.' && name[1] == '.') {
            auto *slash = static_cast<char *>(memrchr(r.out, '/', r.length));
            r.length = slash != nullptr ? static_cast<u32>(slash - r.out) : 0;
            continue;
        }
        if (!descend(r, name, n))
            return false;
    }
    if (r.length == 0)
        r.out[r.length++] = '/';
    r.out[r.length] = 0;
    return true;
}
}
}

extern "C" char *realpath(const char *path, char *resolved)
{
    if (path == nullptr || *path == 0) {
        errno = path == nullptr ? EINVAL : ENOENT;
        return nullptr;
    }
    char own[PATH_MAX];
    rt::Resolver r;
    r.out = resolved != nullptr ? resolved : own;
    if (!rt::resolve(r, path))
        return nullptr;
    return resolved != nullptr ? resolved : strdup(own);
}
