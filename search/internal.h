// The search trees' node and the steps that find, add and take out nodes;
// the hash tables' slot.
#ifndef TERN_SEARCH_INTERNAL_H
#define TERN_SEARCH_INTERNAL_H
#include <search.h>
#include "internal/base.h"

// A slot of a hash table: an item, or a null key while free.
struct _ENTRY {
    ENTRY item;
};

namespace rt {
using Compare = int (*)(const void *, const void *);

// A node of a search tree. The key comes first: callers read it through
// the node pointer tsearch gives them. The tree is kept balanced by levels
// (a level-1 node has no left child; a left child is one level below its
// parent; a right child is on its parent's level or one below, never two
// in a row on one level), so its height is at most twice log2 of its size.
struct TreeNode {
    const void *key;
    TreeNode *left, *right;
    u32 level;
};

// The tree t with key added (remove false) or with the node that holds it
// taken out (remove true), balanced again. found[0] is key's node (null
// when a new one could not be allocated, or when key is not there to take
// out: the tree is then unchanged), found[1] the node above it (untouched
// when it is the root). With compar null, the rightmost node is taken out.
TreeNode *tree_update(TreeNode *t, const void *key, Compare compar, bool remove, TreeNode **found);
}

#endif
