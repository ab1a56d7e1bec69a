/* A growth of the environment that the allocator cannot serve, the first
   copy or a later doubling, leaves the environment as it was and frees the
   new string. */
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
    fake_answer(nr_raw_mmap2, -12);      /* the next mapping is refused */
    errno = 0;
    CHECK_INT("setenv fails", setenv("W", "2", 1), -1);
    CHECK_INT("ENOMEM", errno, ENOMEM);
    CHECK("environ unchanged", environ == big && big[ENTRIES] == 0);
    CHECK("W not set", getenv("W") == 0);
    CHECK("the new string was freed", malloc(4) == probe);
    fake_reset();

    /* The copy succeeds, 31 more names fit, and the doubling is refused. */
    {
        char name[8] = "W00", **first;
        int ok = 1;
        CHECK_INT("the first growth", setenv("W", "2", 1), 0);
        first = environ;
        for (i = 2; i <= 32; i++) {
            name[1] = (char)('0' + i / 10);
            name[2] = (char)('0' + i % 10);
            ok &= setenv(name, "v", 1) == 0 && environ == first;
        }
        CHECK("31 more names fit", ok);
        probe = malloc(4);
        free(probe);
        fake_reset();
        fake_answer(nr_raw_mmap2, -12);
        errno = 0;
        CHECK_INT("the doubling fails", setenv("W33", "v", 1), -1);
        CHECK_INT("ENOMEM", errno, ENOMEM);
        CHECK("the array stays", environ == first && first[ENTRIES + 32] == 0);
        CHECK("W33 not set", getenv("W33") == 0);
        CHECK_STR("the others are", getenv("W32"), "v");
        CHECK("the new string was freed", malloc(4) == probe);
        fake_reset();
        CHECK_INT("a later doubling that is served", setenv("W33", "v", 1), 0);
        CHECK("moves the array", environ != first && getenv("W33") != 0 && getenv("W") != 0);
    }
    return check_done("fake_env");
}
