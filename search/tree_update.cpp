// tree_update: a node added to or taken out of a search tree, and the
// levels restored on the way back up.
#include <search.h>
#include <stdlib.h>
#include "search/internal.h"

namespace rt {
namespace {
u32 level(const TreeNode *t) { return t != nullptr ? t->level : 0; }

// A left child on its parent's level becomes the parent.
TreeNode *skew(TreeNode *t)
{
    TreeNode *l = t != nullptr ? t->left : nullptr;
    if (l == nullptr || l->level != t->level)
        return t;
    t->left = l->right;
    l->right = t;
    return l;
}

// Two right children in a row on one level: the middle one goes up a level
// and becomes the parent.
TreeNode *split(TreeNode *t)
{
    TreeNode *r = t != nullptr ? t->right : nullptr;
    if (r == nullptr || level(r->right) != t->level)
        return t;
    t->right = r->left;
    r->left = t;
    r->level++;
    return r;
}

// After an insertion the first step changes nothing and the skews and
// splits past the first of each find nothing to do; after a removal a node
// may have to come down a level, and skews of the node and the next two
// down its right side, then splits of the node and the next one, put the
// levels below it in order.
TreeNode *balance(TreeNode *t)
{
    u32 low = level(t->left) < level(t->right) ? level(t->left) : level(t->right);
    if (low + 1 < t->level) {
        t->level = low + 1;
        if (level(t->right) > low + 1)
            t->right->level = low + 1;
    }
    TreeNode **link = &t;
    for (int i = 0; i < 3 && *link != nullptr; i++, link = &(*link)->right)
        *link = skew(*link);
    link = &t;
    for (int i = 0; i < 2 && *link != nullptr; i++, link = &(*link)->right)
        *link = split(*link);
    return t;
}
}

// A node taken out that has a left child hands its place to the rightmost
// node below that child, so nodes are relinked, never copied: every node a
// caller holds keeps its key.
TreeNode *tree_update(TreeNode *t, const void *key, Compare compar, bool remove, TreeNode **found)
{
    if (t == nullptr) {
        if (!remove && (t = static_cast<TreeNode *>(malloc(sizeof(TreeNode)))) != nullptr)
            *t = TreeNode{key, nullptr, nullptr, 1};
        found[0] = t;
        return t;
    }
    int order = compar != nullptr ? compar(key, t->key) : t->right != nullptr;
    if (order == 0) {
        found[0] = t;
        if (!remove)
            return t;
        if (t->left == nullptr)
            return t->right;        // a level-1 node: its right child, if any, is too
        TreeNode *heir[2];
        TreeNode *left = tree_update(t->left, nullptr, nullptr, true, heir);
        *heir[0] = TreeNode{heir[0]->key, left, t->right, t->level};
        t = heir[0];
    } else {
        found[1] = t;
        TreeNode *&child = order < 0 ? t->left : t->right;
        child = tree_update(child, key, compar, remove, found);
    }
    return balance(t);
}
}
