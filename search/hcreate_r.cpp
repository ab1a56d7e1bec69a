// hcreate_r and hdestroy_r: a hash table's slots, allocated and given back.
#include <search.h>
#include <errno.h>
#include <stdlib.h>
#include "search/internal.h"

// A power of two of slots, at least twice the entries asked for: a table
// is full at half its slots, so that every probe sequence meets a free one.
extern "C" int hcreate_r(size_t nel, struct hsearch_data *htab)
{
    if (htab == nullptr || htab->table != nullptr) {
        errno = EINVAL;
        return 0;
    }
    if (nel > 1u << 28) {
        errno = ENOMEM;
        return 0;
    }
    unsigned size = 8;
    while (size / 2 < nel)
        size *= 2;
    htab->table = static_cast<_ENTRY *>(calloc(size, sizeof(_ENTRY)));
    htab->size = size;
    htab->filled = 0;
    return htab->table != nullptr;
}

extern "C" void hdestroy_r(struct hsearch_data *htab)
{
    if (htab == nullptr) {
        errno = EINVAL;
        return;
    }
    free(htab->table);
    htab->table = nullptr;
}
