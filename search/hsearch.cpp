// hcreate, hsearch and hdestroy: the one table of the program, behind the
// forms that take a table of the caller's.
#include <search.h>
#include "search/internal.h"

namespace rt {
namespace {
constinit hsearch_data table{};
}
}

extern "C" int hcreate(size_t nel) { return hcreate_r(nel, &rt::table); }
extern "C" void hdestroy(void) { hdestroy_r(&rt::table); }

extern "C" ENTRY *hsearch(ENTRY item, ACTION action)
{
    ENTRY *found;
    hsearch_r(item, action, &found, &rt::table);
    return found;
}
