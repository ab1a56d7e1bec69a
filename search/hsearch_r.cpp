// hsearch_r: finds a key in a hash table, or enters the item: open
// addressing, a probe moving one slot at a time.
#include <search.h>
#include <errno.h>
#include <string.h>
#include "search/internal.h"

extern "C" int hsearch_r(ENTRY item, ACTION action, ENTRY **retval, struct hsearch_data *htab)
{
    // The key's bytes into one word; its high bits, spread by the
    // multiplication, choose the first slot.
    rt::u32 hash = 0;
    for (const char *k = item.key; *k != 0; k++)
        hash = hash * 31 + static_cast<rt::u8>(*k);
    rt::u32 mask = htab->size - 1;
    rt::u32 i = hash * 0x9e3779b1u >> __builtin_clz(mask);
    _ENTRY *slot;
    for (;; i = (i + 1) & mask) {
        slot = &htab->table[i];
        if (slot->item.key == nullptr)
            break;
        if (strcmp(slot->item.key, item.key) == 0) {
            *retval = &slot->item;
            return 1;
        }
    }
    if (action == ENTER && htab->filled < htab->size / 2) {
        slot->item = item;
        htab->filled++;
        *retval = &slot->item;
        return 1;
    }
    *retval = nullptr;
    errno = action == ENTER ? ENOMEM : ESRCH;
    return 0;
}
