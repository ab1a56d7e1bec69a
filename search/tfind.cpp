// tfind: the node of a search tree that holds the key, or null.
#include <search.h>
#include "search/internal.h"

extern "C" void *tfind(const void *key, void *const *rootp, int (*compar)(const void *, const void *))
{
    if (rootp == nullptr)
        return nullptr;
    auto *t = static_cast<rt::TreeNode *>(*rootp);
    for (int order; t != nullptr && (order = compar(key, t->key)) != 0;)
        t = order < 0 ? t->left : t->right;
    return t;
}
