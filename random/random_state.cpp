// The additive generator's state: the buffer in use, the default one, and
// the seeding that fills a table.
#include <stdlib.h>
#include "random/internal.h"

namespace rt {
namespace {
// The 128-byte buffer (type 3) a program uses until initstate or setstate.
constinit Word default_buffer[32] = {};
}

constinit RandomState random_state = {};

RandomState &random_current()
{
    if (random_state.table == nullptr) {
        random_attach(reinterpret_cast<char *>(default_buffer), 3, 0);
        random_seed(1);
    }
    return random_state;
}

void random_attach(char *state, u32 type, u32 rear)
{
    RandomState &s = random_state;
    s.table = reinterpret_cast<Word *>(state) + 1;
    s.type = type;
    s.degree = random_degree(type);
    s.separation = 1 + 2 * (type & 1);
    s.rear = rear;
    s.front = rear + s.separation;
    if (s.front >= s.degree)
        s.front -= s.degree;
    random_record(s);
}

// Each word is 16807 times the one before modulo 2^31 - 1, the first taken
// as a signed value. Split as 127773 * high + low (127773 * 16807 + 2836 is
// the modulus), the product needs no more than 32 bits.
void random_seed(u32 seed)
{
    RandomState &s = random_state;
    Word *t = s.table;
    t[0] = seed != 0 ? seed : 1;
    for (u32 i = 1; i < s.degree; i++) {
        int w = static_cast<int>(t[i - 1]);
        int v = 16807 * (w % 127773) - 2836 * (w / 127773);
        t[i] = static_cast<u32>(v < 0 ? v + 2147483647 : v);
    }
    s.rear = 0;
    s.front = s.separation;
    for (u32 n = 10u * s.degree; n > 0; n--)
        random();
}
}
