/* bsearch: every element of sorted arrays of every length up to 40 is found
   where it lies, every value between and beyond them is not; the key is the
   comparison's first argument; elements of an odd size; an empty array. */
#include <stdlib.h>
#include "check.h"

static const void *first_seen;
static int by_int(const void *key, const void *element)
{
    int a = *(const int *)key, b = *(const int *)element;
    if (!first_seen)
        first_seen = key;
    return (a > b) - (a < b);
}

struct three { char c[3]; };
static int by_first_byte(const void *key, const void *element)
{
    return *(const unsigned char *)key - ((const struct three *)element)->c[0];
}

int main(void)
{
    static int values[40];
    static struct three odd[20];
    int n, i, key, found = 1, missed = 1;
    for (i = 0; i < 40; i++)
        values[i] = 10 * i + 5;
    for (n = 0; n <= 40; n++)
        for (key = 0; key <= 10 * n + 10; key++) {
            int *got = bsearch(&key, values, (size_t)n, sizeof values[0], by_int);
            if (key % 10 == 5 && key < 10 * n)
                found &= got == &values[key / 10];
            else
                missed &= got == 0;
        }
    CHECK("every element found where it lies", found);
    CHECK("nothing else found", missed);

    first_seen = 0;
    key = 15;
    bsearch(&key, values, 40, sizeof values[0], by_int);
    CHECK("the key is the first argument", first_seen == &key);
    key = 5;
    CHECK("an empty array", bsearch(&key, values, 0, sizeof values[0], by_int) == 0);

    for (i = 0; i < 20; i++)
        odd[i].c[0] = (char)(2 * i + 1);
    found = missed = 1;
    for (key = 0; key < 41; key++) {
        unsigned char k = (unsigned char)key;
        struct three *got = bsearch(&k, odd, 20, sizeof odd[0], by_first_byte);
        if (key % 2)
            found &= got == &odd[key / 2];
        else
            missed &= got == 0;
    }
    CHECK("3-byte elements: found", found);
    CHECK("3-byte elements: missed", missed);
    return check_done("bsearch");
}
