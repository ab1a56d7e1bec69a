/* A growth of the environment that the allocator cannot serve leaves the
   environment as it was and frees the new string. */
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"

#define ENTRIES 17000           /* an array of 17033 slots needs a new mapping */
static char *big[ENTRIES + 1];

int main(void)
{
    char *probe;
    int i;
    for (i = 0; i < ENTRIES; i++)
        big[i] = "V=1";
    environ = big;
    probe = malloc(4);          /* the heap's first mapping, from the real kernel */
    free(probe);
    fake_reset();
    fake_answer(192, -12);      /* the next mapping is refused */
    errno = 0;
    CHECK_INT("setenv fails", setenv("W", "2", 1), -1);
    CHECK_INT("ENOMEM", errno, ENOMEM);
    CHECK("environ unchanged", environ == big && big[ENTRIES] == 0);
    CHECK("W not set", getenv("W") == 0);
    CHECK("the new string was freed", malloc(4) == probe);
    fake_reset();
    return check_done("fake_env");
}
