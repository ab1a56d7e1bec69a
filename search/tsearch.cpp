// tsearch and tdelete: a key found or added in a balanced search tree, and
// a key's node taken out of it and freed (the key stays the caller's).
#include <search.h>
#include <stdlib.h>
#include "search/internal.h"

extern "C" void *tsearch(const void *key, void **rootp, int (*compar)(const void *, const void *))
{
    if (rootp == nullptr)
        return nullptr;
    rt::TreeNode *found[2];
    *rootp = rt::tree_update(static_cast<rt::TreeNode *>(*rootp), key, compar, false, found);
    return found[0];
}

// The result is the parent the node had, or, for the root, rootp itself:
// never null when the key was found. A key not in the tree changes nothing.
extern "C" void *tdelete(const void *__restrict key, void **__restrict rootp, int (*compar)(const void *, const void *))
{
    if (rootp == nullptr)
        return nullptr;
    rt::TreeNode *found[2] = {nullptr, reinterpret_cast<rt::TreeNode *>(rootp)};
    *rootp = rt::tree_update(static_cast<rt::TreeNode *>(*rootp), key, compar, true, found);
    if (found[0] == nullptr)
        return nullptr;
    free(found[0]);
    return found[1];
}
