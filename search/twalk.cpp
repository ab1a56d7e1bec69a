// twalk: every node of a search tree in order, each visited before, between
// and after its children, or once when it has none.
#include <search.h>
#include "search/internal.h"

namespace rt {
namespace {
using Action = void (*)(const void *, VISIT, int);

void walk(const TreeNode *t, Action action, int depth)
{
    if (t->left == nullptr && t->right == nullptr) {
        action(t, leaf, depth);
        return;
    }
    action(t, preorder, depth);
    if (t->left != nullptr)
        walk(t->left, action, depth + 1);
    action(t, postorder, depth);
    if (t->right != nullptr)
        walk(t->right, action, depth + 1);
    action(t, endorder, depth);
}
}
}

extern "C" void twalk(const void *root, void (*action)(const void *, VISIT, int))
{
    if (root != nullptr && action != nullptr)
        rt::walk(static_cast<const rt::TreeNode *>(root), action, 0);
}
