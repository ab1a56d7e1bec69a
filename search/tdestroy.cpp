// tdestroy: frees every node of a search tree, handing each key to the
// caller's function first.
#include <search.h>
#include <stdlib.h>
#include "search/internal.h"

// Down the right side in a loop, the left subtrees by recursion: the depth
// is the tree's height.
extern "C" void tdestroy(void *root, void (*free_node)(void *))
{
    auto *t = static_cast<rt::TreeNode *>(root);
    while (t != nullptr) {
        tdestroy(t->left, free_node);
        rt::TreeNode *right = t->right;
        free_node(const_cast<void *>(t->key));
        free(t);
        t = right;
    }
}
