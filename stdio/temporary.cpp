// mkstemp, mkostemp, mkdtemp, tmpfile, mktemp: names made unique with
// letters and digits from the kernel's random source, created exclusively
// (a name taken meanwhile is tried again with new letters); mktemp only
// finds a name that is free.
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include "stdio/internal.h"

namespace rt {
namespace {
constexpr char name_letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int attempts = 100;

int create_file(const char *path, int flags) { return open(path, O_RDWR | O_CREAT | O_EXCL | flags, 0600); }
int create_directory(const char *path, int) { return mkdir(path, 0700); }
// A name is free when nothing, not even a dangling link, has it.
int name_free(const char *path, int)
{
    struct stat st;
    if (lstat(path, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return errno == ENOENT ? 0 : -1;
}

// The template's last six characters, which must be "XXXXXX", made unique.
int make_unique(char *path, int (*create)(const char *, int), int flags)
{
    size_t n = strlen(path);
    if (n < 6 || memcmp(path + n - 6, "XXXXXX", 6) != 0) {
        errno = EINVAL;
        return -1;
    }
    char *x = path + n - 6;
    for (int i = 0; i < attempts; i++) {
        unsigned char bytes[6];
        if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        for (int k = 0; k < 6; k++)
            x[k] = name_letters[bytes[k] % (sizeof name_letters - 1)];
        int r = create(path, flags);
        if (r != -1 || errno != EEXIST)
            return r;
    }
    return -1;
}
}
}

extern "C" int mkstemp(char *path) { return rt::make_unique(path, rt::create_file, 0); }

// Only the flags that make sense for a new file are passed on.
extern "C" int mkostemp(char *path, int flags)
{
    return rt::make_unique(path, rt::create_file, flags & (O_APPEND | O_CLOEXEC | O_SYNC));
}

extern "C" char *mkdtemp(char *path) { return rt::make_unique(path, rt::create_directory, 0) == 0 ? path : nullptr; }

// Without a free name the template is emptied; the result is always it.
extern "C" char *mktemp(char *path)
{
    if (rt::make_unique(path, rt::name_free, 0) != 0)
        path[0] = 0;
    return path;
}

// In $TMPDIR when it is set, else /tmp; the name is gone at once, so the
// file goes with its last descriptor.
extern "C" FILE *tmpfile(void)
{
    const char *dir = getenv("TMPDIR");
    if (dir == nullptr || *dir == 0)
        dir = P_tmpdir;
    char path[4096];
    if (snprintf(path, sizeof path, "%s/tmpXXXXXX", dir) >= static_cast<int>(sizeof path)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    int fd = rt::make_unique(path, rt::create_file, 0);
    if (fd != -1)
        unlink(path);
    return rt::open_stream(fd);
}
