// glob_pattern: the walk through the directories that one pattern (braces
// expanded) names: plain components are copied, a component with a
// wildcard is matched by fnmatch against the names of its directory, and a
// path that reaches the end of the pattern is a result.
#include <glob.h>
#include <dirent.h>
#include <errno.h>
#include <fnmatch.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "glob/internal.h"

namespace rt {
namespace {
void step(GlobState &s, u32 length, const char *p, bool listed);

bool directory(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The path is complete. A name read from its directory exists; anything
// else is looked up (a trailing slash then asks for a directory).
void finish(GlobState &s, u32 length, bool listed)
{
    char *path = s.path;
    struct stat st;
    if (length >= PATH_MAX)
        return;
    path[length] = 0;
    if (!listed && lstat(path, &st) != 0)
        return;
    bool is_directory = (s.flags & (GLOB_MARK | GLOB_ONLYDIR)) != 0 && directory(path);
    if ((s.flags & GLOB_ONLYDIR) != 0 && !is_directory)
        return;
    if ((s.flags & GLOB_MARK) != 0 && is_directory && path[length - 1] != '/')
        path[length++] = '/';
    glob_add(s, path, length);
}

// Each name of the directory so far that matches the component at p,
// followed by the rest of the pattern. A name that is not a directory
// (nor a link to one) ends there when more of the pattern follows, without
// an error. The directory stays open while the rest is matched: the cost
// is that of the tree, one handle per level.
void search(GlobState &s, u32 length, const char *p)
{
    if (length >= PATH_MAX)
        return;
    s.path[length] = 0;
    DIR *dir = opendir(length != 0 ? s.path : ".");
    if (dir == nullptr)
        return glob_trouble(s, length);
    int flags = ((s.flags & GLOB_PERIOD) != 0 ? 0 : FNM_PERIOD) | (s.escapes ? 0 : FNM_NOESCAPE);
    const char *rest = p + strlen(p);
    struct dirent *e;
    // errno tells a failed read from the end of the directory.
    for (errno = 0; s.status == 0 && (e = readdir(dir)) != nullptr; errno = 0) {
        u32 n = strlen(e->d_name);
        if (length + n >= PATH_MAX || fnmatch(p, e->d_name, flags) != 0)
            continue;
        memcpy(s.path + length, e->d_name, n + 1);
        if (rest == s.end || e->d_type == DT_DIR || directory(s.path))
            step(s, length + n, rest, true);
    }
    if (errno != 0)
        glob_trouble(s, length);
    closedir(dir);
}

// From the separators at p on: slashes are copied as they are, plain
// components without their escapes, until a wildcard or the end. A path
// that grows too long for the kernel stops at its next use.
void step(GlobState &s, u32 length, const char *p, bool listed)
{
    for (;;) {
        for (; p != s.end && *p == 0; p++, listed = false)
            s.put(length, '/');
        if (p == s.end)
            return finish(s, length, listed);
        if (glob_magic(p))
            return search(s, length, p);
        for (; *p != 0; p++) {
            if (*p == '\\' && s.escapes && p[1] != 0)
                p++;
            s.put(length, *p);
        }
        listed = false;
    }
}

// The home directory of the user named at name (ended by a NUL), or of
// this process's user for an empty name: $HOME when it is set and not
// empty, else the user database's; null when unknown.
const char *home_of(const char *name)
{
    struct passwd *pw;
    if (*name == 0) {
        const char *home = getenv("HOME");
        if (home != nullptr && *home != 0)
            return home;
        pw = getpwuid(getuid());
    } else {
        pw = getpwnam(name);
    }
    return pw != nullptr ? pw->pw_dir : nullptr;
}

int by_bytes(const void *a, const void *b)
{
    return strcmp(*static_cast<char *const *>(a), *static_cast<char *const *>(b));
}
}

// A home directory is a plain path: its bytes are never wildcards. The
// paths of each pattern are sorted among themselves, after those of the
// patterns before it, as a shell orders what brace alternatives give.
void glob_pattern(GlobState &s)
{
    const char *p = s.out, *home;
    u32 length = 0;
    glob_t *g = s.glob;
    size_t first = g->gl_pathc;
    if ((s.flags & (GLOB_TILDE | GLOB_TILDE_CHECK)) != 0 && *p == '~') {
        if ((home = home_of(p + 1)) != nullptr) {
            while (*home != 0)
                s.put(length, *home++);
            p += strlen(p);
        } else if ((s.flags & GLOB_TILDE_CHECK) != 0) {
            return;
        }
    }
    step(s, length, p, false);
    if ((s.flags & GLOB_NOSORT) == 0 && g->gl_pathc - first > 1)
        qsort(g->gl_pathv + g->gl_offs + first, g->gl_pathc - first, sizeof(char *), by_bytes);
}
}
