/* The environment: lookups, setting, replacing, removing, and the growth of
   the array from a start-up vector (n + 33 slots, then doubling). */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include "check.h"


/* getenv("A") has to pass over "AB=1": after the matching "A" comes 'B', not '=', so only "A=2"
   answers. */
static char *two[] = { "AB=1", "A=2", 0 };
/* Standing alone, "AB=1" must give nothing for "A", because a name that only starts the entry is
   no match. */
static char *prefix_only[] = { "AB=1", 0 };

static void lookups(void)
{
    /* Every entry is found in its own slot, even or odd, and only there. */
    static char *many[] = { "", "=e", "T", "TE", "TERMX=0", "TERM", "TE=1", "T=2", "TERM=3", "A==4",
                            "TERM=5", "X=6", 0 };
    /* A name matches an entry that starts with it and has '=' right after. So "A=" meets "A==4"
       and gets "4", while "A" meets the same entry and gets "=4". "" skips the bare "" entry,
       which has no '=', and gets "e" from "=e". */
    static const struct { const char *name, *want; } t[] = {
        { "TE", "1" }, { "T", "2" }, { "TERM", "3" }, { "A=", "4" }, { "X", "6" },
        { "", "e" },                            /* an entry that begins with '=' */
        { "A", "=4" }, { "TER", 0 }, { "TERMX=", 0 }, { "E", 0 }, { "=", 0 },
    };
    unsigned int i;
    environ = prefix_only;
    CHECK("no prefix match", getenv("A") == 0);
    environ = two;
    CHECK_STR("exact name", getenv("A"), "2");
    CHECK_STR("longer name", getenv("AB"), "1");
    CHECK("empty name", getenv("") == 0);
    CHECK("name with '='", getenv("AB=") == 0);
    environ = many;
    for (i = 0; i < sizeof t / sizeof t[0]; i++) {
        if (t[i].want)
            CHECK_STR(t[i].name, getenv(t[i].name), t[i].want);
        else
            CHECK(t[i].name, getenv(t[i].name) == 0);
    }
    {
        /* the array ends after an odd or an even number of entries */
        static char *v1[] = { "B=1", 0 }, *v2[] = { "X=0", "B=2", 0 }, *v3[] = { "X=0", "Y=0", "B=3", 0 };
        /* Lengths 1, 2 and 3 put the wanted entry last, after an even and then an odd number of
           other entries. */
        static char **const arrays[] = { v1, v2, v3 };
        static const char *const want[] = { "1", "2", "3" };
        static char *none[] = { 0 };
        for (i = 0; i < 3; i++) {
            environ = arrays[i];
            CHECK_STR("the last entry", getenv("B"), want[i]);
            CHECK("a missing name", getenv("Z") == 0 && getenv("") == 0);
        }
        environ = none;
        CHECK("an empty environment", getenv("B") == 0 && getenv("") == 0);
    }
}

static void setting(void)
{
    static char *start[] = { "A=1", "B=x", "ABC=4", 0 };
    char *old, *probe, buffer[8] = "Q=1";
    environ = start;
    old = getenv("A");
    /* The next malloc(4) returns a freshly freed 4-byte block. So probe comes back after setenv
       with overwrite 0 only if setenv kept no block for "A=2", which is 4 bytes with its null. */
    probe = malloc(4);
    free(probe);
    CHECK_INT("keep an existing value", setenv("A", "2", 0), 0);
    CHECK_STR("kept", getenv("A"), "1");
    CHECK("and its new string is freed", malloc(4) == probe);
    CHECK_INT("overwrite", setenv("A", "2", 1), 0);
    CHECK_STR("replaced", getenv("A"), "2");
    CHECK_STR("an earlier value pointer still reads the old value", old, "1");
    CHECK_INT("empty value", setenv("E", "", 1), 0);
    CHECK_STR("empty value read back", getenv("E"), "");

    /* errno is cleared before each bad call, so an EINVAL seen afterwards can only come from that
       call. */
    errno = 0;
    CHECK("setenv of an empty name", setenv("", "v", 1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("setenv of a name with '='", setenv("A=B", "v", 1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("setenv of a null name", setenv(0, "v", 1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("unsetenv of an empty name", unsetenv("") == -1 && errno == EINVAL);
    errno = 0;
    CHECK("unsetenv of a name with '='", unsetenv("A=") == -1 && errno == EINVAL);
    errno = 0;
    CHECK("unsetenv of a null name", unsetenv(0) == -1 && errno == EINVAL);

    /* "A=1=2" splits at its first '=': the name is "A" and the value "1=2", replacing what setenv
       gave A. */
    CHECK_INT("putenv", putenv("A=1=2"), 0);
    CHECK_STR("the first '=' ends the name", getenv("A"), "1=2");
    CHECK_INT("putenv AB", putenv("AB=3"), 0);
    CHECK_STR("a longer name is another variable", getenv("ABC"), "4");
    CHECK_STR("AB set", getenv("AB"), "3");
    /* buffer is a local array. Changing its '1' to '9' afterwards must leave Q reading "1". */
    CHECK_INT("putenv copies", putenv(buffer), 0);
    buffer[2] = '9';
    CHECK_STR("later changes to the caller's buffer do not count", getenv("Q"), "1");
    errno = 0;
    CHECK("putenv without '='", putenv("NOEQ") == -1 && errno == EINVAL);
    errno = 0;
    CHECK("putenv of null", putenv(0) == -1 && errno == EINVAL);
}

static void removing(void)
{
    /* A appears twice. unsetenv drops the first and moves B, the second A and C down inside start
       itself, since environ still equals start afterwards. */
    static char *start[] = { "A=1", "B=2", "A=3", "C=4", 0 };
    environ = start;
    CHECK_INT("unsetenv of a missing name", unsetenv("Z"), 0);
    CHECK_INT("unsetenv", unsetenv("A"), 0);
    CHECK("only the first entry goes, the rest keep their order",
          environ == start && check_same(start[0], "B=2") && check_same(start[1], "A=3") &&
          check_same(start[2], "C=4") && start[3] == 0);
    CHECK_STR("the second A is found now", getenv("A"), "3");
}

static void growth(void)
{
    static char *start[] = { "X=1", "Y=2", "Z=3", 0 };
    char name[8] = "N00", **first, **own;
    int i, stayed = 1;
    environ = start;
    /* start is the caller's array, so the first setenv moves the entries into a new array and
       leaves start's terminator where it was. */
    setenv("N00", "v", 1);
    first = environ;
    CHECK("the first addition copies the array", first != start && start[3] == 0);
    /* 3 entries plus 33 make 36 slots. */
    CHECK_INT("into 36 slots (a block of 160)", BLOCK_BYTES(first), 160);
    CHECK("with the old entries first", first[0] == start[0] && first[2] == start[2] && first[4] == 0);
    /* N00 plus N02 to N32 add 32 names. With the 3 originals that is 35 entries plus the null,
       filling all 36 slots. */
    for (i = 2; i <= 32; i++) {
        name[1] = (char)('0' + i / 10);
        name[2] = (char)('0' + i % 10);
        setenv(name, "v", 1);
        stayed = stayed && environ == first;
    }
    CHECK("names 2 to 32 fit without a new array", stayed);
    CHECK_STR("the last of them", getenv("N32"), "v");
    /* A 36th entry needs a 37th slot, so the array doubles: 36 × 2 = 72 slots. */
    setenv("N33", "v", 1);
    CHECK("the 33rd doubles it", environ != first);
    CHECK_INT("to 72 slots (a block of 304 bytes asked for)", BLOCK_BYTES(environ), 320);
    CHECK_STR("nothing lost", getenv("X"), "1");
    CHECK_STR("nothing lost", getenv("N17"), "v");

    /* A client's own array after the library has one is copied, not resized. */
    own = malloc(3 * sizeof *own);
    own[0] = "K=1";
    own[1] = 0;
    environ = own;
    setenv("L", "2", 1);
    /* own[1] is still null and its block still 32 bytes, so setenv neither wrote into nor resized
       the client's array. */
    CHECK("a client's own array is copied", environ != own && own[1] == 0);
    CHECK("and keeps its block", BLOCK_BYTES(own) == 32);
    CHECK_STR("both variables", getenv("K"), "1");
    CHECK_STR("both variables", getenv("L"), "2");
}

int main(void)
{
    /* setting and growth compare malloc results and block sizes, so each group goes through
       check_in_child, and one group's heap use and environ changes do not reach the next. */
    check_in_child("lookups", lookups);
    check_in_child("setting", setting);
    check_in_child("removing", removing);
    check_in_child("growth", growth);
    return check_done("env");
}
