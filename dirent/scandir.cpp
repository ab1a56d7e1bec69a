// scandir: the entries of a directory that the caller's filter keeps, each
// in a block of its own, in an allocated array sorted by the caller's order.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

// errno tells the end of the directory (0) from a failure. Nothing is kept
// after a failure: the copies, the array and the handle are given back.
extern "C" int scandir(const char *path, struct dirent ***namelist, int (*filter)(const struct dirent *),
                       int (*compar)(const struct dirent **, const struct dirent **))
{
    DIR *dir = opendir(path);
    if (dir == nullptr)
        return -1;
    int saved = errno;
    struct dirent **list = nullptr, *e, *copy;
    size_t count = 0;
    while (errno = 0, (e = readdir(dir)) != nullptr) {
        if (filter != nullptr && filter(e) == 0)
            continue;
        // The array grows to the next power of two: it is full when the
        // count is one.
        if ((count & (count - 1)) == 0) {
            auto *grown = static_cast<struct dirent **>(realloc(list, (count * 2 + 1) * sizeof *list));
            if (grown == nullptr)
                break;
            list = grown;
        }
        // The record up to its name's NUL.
        size_t size = __builtin_offsetof(struct dirent, d_name) + strlen(e->d_name) + 1;
        if ((copy = static_cast<struct dirent *>(malloc(size))) == nullptr)
            break;
        list[count++] = static_cast<struct dirent *>(memcpy(copy, e, size));
    }
    int error = errno;
    closedir(dir);
    if (error != 0) {
        while (count != 0)
            free(list[--count]);
        free(list);
        errno = error;
        return -1;
    }
    if (compar != nullptr)
        qsort(list, count, sizeof *list, reinterpret_cast<int (*)(const void *, const void *)>(compar));
    *namelist = list;
    errno = saved;
    return static_cast<int>(count);
}

// Byte order: there is no locale to collate by.
extern "C" int alphasort(const struct dirent **a, const struct dirent **b)
{
    return strcmp((*a)->d_name, (*b)->d_name);
}
