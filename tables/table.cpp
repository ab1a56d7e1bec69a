// The bodies of the table front ends: lookups, the next entry of the
// table's own file or of a caller's stream.
#include <errno.h>
#include "tables/internal.h"

namespace rt {
namespace {
Target static_target(Table &t) { return {t.record, t.storage.data, t.storage.size, &t.storage}; }

// What a static form returns for the result of a scan (see next_entry).
void *static_result(Table &t, int r)
{
    if (r > 0)
        errno = r;
    return r == 0 ? t.record : nullptr;
}
}

void *table_lookup(Table &t, const Key &key)
{
    Target target = static_target(t);
    void *result;
    int error = lookup(t.path, t.fill, key, target, &result);
    if (error != 0)
        errno = error;
    return result;
}

int table_lookup_r(Table &t, const Key &key, void *record, char *buffer, size_t size, void **result)
{
    Target target = {record, buffer, size, nullptr};
    return lookup(t.path, t.fill, key, target, result);
}

void *table_next(Table &t)
{
    if (t.file.stream == nullptr && !open_table(t.file, t.path))
        return nullptr;
    Target target = static_target(t);
    return static_result(t, next_entry(t.file, t.fill, target));
}

int stream_entry(FILE *stream, Fill fill, Target &target)
{
    stream_reader.stream = stream;
    return next_entry(stream_reader, fill, target);
}

void *table_next_in(Table &t, FILE *stream)
{
    Target target = static_target(t);
    return static_result(t, stream_entry(stream, t.fill, target));
}
}
