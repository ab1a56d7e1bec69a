// Mount tables: lines "fsname dir type options freq passno" separated by
// blanks, as in /proc/mounts and /etc/fstab.
#include <errno.h>
#include <mntent.h>
#include <string.h>
#include "tables/internal.h"

namespace rt {
namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }

// One field of the text at p, ended by a NUL in place and with the octal
// escapes that stand for blanks, newlines and backslashes (\040, \011,
// \012, \134) decoded; p moves past the field and the blanks after it.
// Null when no field is left.
char *take_field(char *&p)
{
    while (blank(*p))
        p++;
    if (*p == 0)
        return nullptr;
    char *field = p, *out = p;
    for (; *p != 0 && !blank(*p); p++) {
        if (p[0] == '\\' && p[1] >= '0' && p[1] <= '3' && p[2] >= '0' && p[2] <= '7' && p[3] >= '0' && p[3] <= '7') {
            *out++ = static_cast<char>((p[1] - '0') << 6 | (p[2] - '0') << 3 | (p[3] - '0'));
            p += 3;
        } else {
            *out++ = *p;
        }
    }
    if (*p != 0)
        p++;
    *out = 0;
    return field;
}

// The dump frequency or pass number: 0 when absent, a decimal number else.
bool take_number(char *&p, int &value)
{
    const char *text = take_field(p);
    u32 n = 0;
    value = 0;
    if (text == nullptr)
        return true;
    if (!parse_id(text, n) || n > 0x7fffffff)
        return false;
    value = static_cast<int>(n);
    return true;
}

// Blank lines and comments (#) are skipped, and so are lines of fewer than
// four fields; fields after the sixth are ignored.
int fill_mntent(const char *line, void *record, char *buffer, size_t size)
{
    auto *m = static_cast<struct mntent *>(record);
    while (blank(*line))
        line++;
    if (*line == 0 || *line == '#')
        return -1;
    if (!copy_line(line, buffer, size))
        return ERANGE;
    char *p = buffer;
    m->mnt_fsname = take_field(p);
    m->mnt_dir = take_field(p);
    m->mnt_type = take_field(p);
    m->mnt_opts = take_field(p);
    if (m->mnt_opts == nullptr || !take_number(p, m->mnt_freq) || !take_number(p, m->mnt_passno))
        return -1;
    return 0;
}

constinit struct mntent static_mntent = {};
constinit Table mount_table = {nullptr, fill_mntent, &static_mntent, {nullptr, 0}, {nullptr, nullptr, 0}};
}
}

extern "C" FILE *setmntent(const char *path, const char *mode) { return fopen(path, mode); }

extern "C" int endmntent(FILE *stream)
{
    if (stream != nullptr)
        fclose(stream);
    return 1;
}

extern "C" struct mntent *getmntent(FILE *stream)
{
    return static_cast<struct mntent *>(rt::table_next_in(rt::mount_table, stream));
}

// A line longer than the caller's buffer is passed over with ERANGE.
extern "C" struct mntent *getmntent_r(FILE *stream, struct mntent *m, char *buffer, int size)
{
    rt::Target target = {m, buffer, size > 0 ? static_cast<size_t>(size) : 0, nullptr};
    int r = rt::stream_entry(stream, rt::fill_mntent, target);
    if (r > 0)
        errno = r;
    return r == 0 ? m : nullptr;
}

// An option matches as a whole name, alone or with "=value" after it.
extern "C" char *hasmntopt(const struct mntent *m, const char *option)
{
    size_t n = strlen(option);
    for (char *p = m->mnt_opts; p != nullptr;) {
        if (strncmp(p, option, n) == 0 && (p[n] == 0 || p[n] == ',' || p[n] == '='))
            return p;
        p = strchr(p, ',');
        if (p != nullptr)
            p++;
    }
    return nullptr;
}
