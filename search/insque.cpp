// insque and remque: elements of a doubly linked queue, whose first two
// words are the links forward and back. Null links end a linear list.
#include <search.h>

namespace rt {
namespace {
struct Link {
    Link *next, *prev;
};
}
}

extern "C" void insque(void *element, void *pred)
{
    auto *e = static_cast<rt::Link *>(element), *p = static_cast<rt::Link *>(pred);
    if (p == nullptr) {
        e->next = e->prev = nullptr;    // the first element of a linear list
        return;
    }
    e->next = p->next;
    e->prev = p;
    if (p->next != nullptr)
        p->next->prev = e;
    p->next = e;
}

extern "C" void remque(void *element)
{
    auto *e = static_cast<rt::Link *>(element);
    if (e->next != nullptr)
        e->next->prev = e->prev;
    if (e->prev != nullptr)
        e->prev->next = e->next;
}
