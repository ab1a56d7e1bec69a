// What the readers of /etc/passwd, /etc/group and the mount tables share:
// filling a record from a line, the scan for the next well-formed entry,
// lookups by name or number, and the field splitting.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include "tables/internal.h"

namespace rt {
int fill_target(Fill fill, const char *line, Target &t)
{
    for (;;) {
        int r = fill(line, t.record, t.buffer, t.size);
        if (r != ERANGE || t.own == nullptr)
            return r;
        size_t size = t.size * 2 > 256 ? t.size * 2 : 256;
        auto *data = static_cast<char *>(realloc(t.own->data, size));
        if (data == nullptr)
            return ENOMEM;
        t.own->data = t.buffer = data;
        t.own->size = t.size = size;
    }
}

// errno starts at 0, so that after a null line it tells a failed read
// from the end; the caller's value is put back.
int next_entry(LineReader &reader, Fill fill, Target &target)
{
    int saved = errno, r;
    errno = 0;
    do {
        const char *line = next_line(reader);
        r = line != nullptr ? fill_target(fill, line, target) : errno != 0 ? errno : -2;
    } while (r == -1);
    errno = saved;
    return r == -2 ? -1 : r;
}

namespace {
// Whether the line's first field is the whole name (so a name holding a
// colon or a newline matches nothing), or, with no name, whether its third
// field is the number id, read as the fill reads it; whatever else makes a
// line malformed is settled by the fill.
bool matches(const char *line, const Key &key)
{
    if (key.name != nullptr) {
        size_t n = strcspn(line, ":");
        return strncmp(line, key.name, n) == 0 && key.name[n] == 0;
    }
    const char *field = strchr(line, ':');
    field = field != nullptr ? strchr(field + 1, ':') : nullptr;
    u32 id;
    return field != nullptr && parse_id(field + 1, id, ':') && id == key.id;
}
}

namespace {
// 0 with *result set when found, 0 alone when not, or an error number.
int scan(LineReader &reader, Fill fill, const Key &key, Target &target, void **result)
{
    errno = 0;
    while (const char *line = next_line(reader)) {
        if (!matches(line, key))
            continue;
        int r = fill_target(fill, line, target);
        if (r == 0)
            *result = target.record;
        if (r != -1)
            return r;
    }
    return errno;
}
}

// Every lookup reads the file afresh with a reader of its own, so it does
// not move the place of getpwent or getgrent.
int lookup(const char *path, Fill fill, const Key &key, Target &target, void **result)
{
    int saved = errno;
    LineReader reader = {nullptr, nullptr, 0};
    *result = nullptr;
    int error = open_table(reader, path) ? scan(reader, fill, key, target, result) : errno;
    close_table(reader);
    free(reader.line);
    errno = saved;
    return error;
}

int split(char *text, char sep, char **fields, int max)
{
    int n = 0;
    for (;;) {
        if (n < max)
            fields[n] = text;
        if (++n > max)
            return n;
        text = strchr(text, sep);
        if (text == nullptr)
            return n;
        *text++ = 0;
    }
}

bool parse_id(const char *text, u32 &value, char stop)
{
    u64 v = 0;
    const char *p = text;
    for (; *p != stop && *p != 0; p++) {
        if (*p < '0' || *p > '9')
            return false;
        v = v * 10 + static_cast<u32>(*p - '0');
        if (v > 0xffffffffu)
            return false;
    }
    if (p == text)
        return false;
    value = static_cast<u32>(v);
    return true;
}

bool copy_line(const char *line, char *buffer, size_t size)
{
    size_t n = strlen(line) + 1;
    if (n > size)
        return false;
    memcpy(buffer, line, n);
    return true;
}
}
