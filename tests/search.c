/* Search tables: the program's hash table and tables of the caller's (keys
   found by their text, a full table, a second create), balanced search
   trees (order, height and comparison counts over thousands of keys, nodes
   that keep their keys across removals, the parent tdelete gives, the
   visits of twalk, tdestroy), linear search and doubly linked queues. */
#include <errno.h>
#include <search.h>
#include <stdlib.h>
#include <string.h>
#include "check.h"

#define KEYS 4096

/* Key text for each index, written by name_of before use. The tables and trees keep pointers into
   these rows rather than copies, so a row's text must stay the same while its key is entered. */
static char names[KEYS][8];

/* Writes 'k' and then i in base 26 as three letters, lowest digit first, so only i modulo 17576
   (26 cubed) matters. For example, 7 gives "khaa" and 27 gives "kbba". The buffer needs five
   bytes. */
static void name_of(char *buf, int i)
{
    buf[0] = 'k';
    buf[1] = (char)('a' + i % 26);
    buf[2] = (char)('a' + i / 26 % 26);
    buf[3] = (char)('a' + i / 676 % 26);
    buf[4] = 0;
}

static void program_table(void)
{
    ENTRY item, *found;
    char copy[8];
    int i, all = 1, entered = 0;

    /* hcreate gives nonzero on success. The table made here serves every hsearch below until
       hdestroy. */
    CHECK_INT("hcreate", hcreate(100) != 0, 1);
    errno = 0;
    CHECK_INT("a second hcreate fails", hcreate(100), 0);
    CHECK_INT("with EINVAL", errno, EINVAL);
    for (i = 0; i < 100; i++) {
        /* i * 7 stays below 28672, and 7 shares no factor with 17576. So distinct i never give the
           same name, and each ENTER adds a new entry. */
        name_of(names[i], i * 7);
        item.key = names[i];
        item.data = &names[i];
        found = hsearch(item, ENTER);
        /* The entry handed back must hold the caller's own key and data pointers, not copies of
           them. */
        all &= found != 0 && found->key == names[i] && found->data == &names[i];
    }
    CHECK("100 entered into a table for 100", all);
    for (i = 0, all = 1; i < 100; i++) {
        name_of(copy, i * 7);           /* the same text at another address */
        item.key = copy;
        item.data = 0;
        /* FIND matches by comparing text but returns the stored entry, so its key is the row in
           names, not copy. */
        found = hsearch(item, FIND);
        all &= found != 0 && found->key == names[i] && found->data == &names[i];
    }
    CHECK("each found by its text", all);
    item.key = names[3];
    item.data = 0;
    /* ENTER on a key already present returns the existing entry and ignores item.data, which is 0
       here. */
    found = hsearch(item, ENTER);
    CHECK("entering a key again gives the entry there, data unchanged", found && found->data == &names[3]);
    errno = 0;
    item.key = "missing";
    CHECK("a missing key is not found", hsearch(item, FIND) == 0);
    CHECK_INT("ESRCH", errno, ESRCH);

    /* Filled until it refuses: at least what was asked for. */
    for (i = 100; i < KEYS; i++) {
        name_of(names[i], i * 7);
        item.key = names[i];
        errno = 0;
        if (hsearch(item, ENTER) == 0)
            break;
    }
    /* After the loop, i is the index of the first refused key, so entered counts every key the
       table took, the first 100 included. The check below needs the refusal to come before all
       4096. */
    entered = i;
    CHECK("a full table takes no more", entered < KEYS);
    /* errno was cleared before each ENTER, so the value seen here was set by the refused one. */
    CHECK_INT("ENOMEM", errno, ENOMEM);
    for (i = 0, all = 1; i < entered; i++) {
        item.key = names[i];
        found = hsearch(item, FIND);
        all &= found != 0 && found->key == names[i];
    }
    CHECK("everything entered is still there", all);
    hdestroy();
    /* A fresh table asked for 0 entries must still be created and must still take at least one
       entry. */
    CHECK_INT("a new table after hdestroy", hcreate(0) != 0, 1);
    item.key = names[0];
    CHECK("starts empty", hsearch(item, FIND) == 0);
    CHECK("takes an entry though 0 were asked for", hsearch(item, ENTER) != 0);
    hdestroy();
}

static void own_tables(void)
{
    struct hsearch_data one, two;
    ENTRY item, *found = 0;
    int i, all = 1;

    /* The checks below show that a record whose table field is set counts as in use, so both
       records are zeroed before hcreate_r. */
    memset(&one, 0, sizeof one);
    memset(&two, 0, sizeof two);
    CHECK_INT("hcreate_r", hcreate_r(KEYS, &one), 1);
    CHECK_INT("a second table", hcreate_r(10, &two), 1);
    for (i = 0; i < KEYS; i++) {
        name_of(names[i], i);
        item.key = names[i];
        /* Each entry's data is its own index, so the FIND pass can tell the entries apart by data
           alone. */
        item.data = (void *)(long)i;
        all &= hsearch_r(item, ENTER, &found, &one) == 1 && found->key == names[i];
    }
    CHECK("4096 keys entered", all);
    for (i = 0, all = 1; i < KEYS; i++) {
        item.key = names[i];
        all &= hsearch_r(item, FIND, &found, &one) == 1 && found->data == (void *)(long)i;
    }
    CHECK("4096 keys found", all);
    item.key = names[5];
    errno = 0;
    /* A key entered only in one must not be found in two, so the records are separate. On a miss
       hsearch_r returns 0 and sets found to null. */
    CHECK_INT("not in the other table", hsearch_r(item, FIND, &found, &two), 0);
    CHECK("which gives null", found == 0);
    CHECK_INT("ESRCH", errno, ESRCH);
    errno = 0;
    CHECK_INT("a table in use cannot be created again", hcreate_r(10, &one), 0);
    CHECK_INT("EINVAL", errno, EINVAL);
    hdestroy_r(&one);
    /* hdestroy_r clears table, and that is what lets hcreate_r accept the same record again. */
    CHECK("hdestroy_r leaves the record free", one.table == 0);
    CHECK_INT("so it can be created again", hcreate_r(1, &one), 1);
    hdestroy_r(&one);
    hdestroy_r(&two);
    errno = 0;
    CHECK_INT("hcreate_r without a record", hcreate_r(1, 0), 0);
    CHECK_INT("EINVAL", errno, EINVAL);
    errno = 0;
    hdestroy_r(0);
    CHECK_INT("hdestroy_r without a record: EINVAL", errno, EINVAL);
    errno = 0;
    CHECK_INT("a table too large to allocate", hcreate_r(0xffffffffu, &one), 0);
    CHECK_INT("ENOMEM", errno, ENOMEM);
}

/* Trees of int keys: the keys live in values[]. */
static int values[KEYS];
static unsigned long comparisons;
/* Counts each call in comparisons. It returns -1, 0 or 1 from two compares rather than x - y,
   which could overflow for ints far apart. */
static int by_value(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    comparisons++;
    return (x > y) - (x < y);
}

static int walk_last, walk_sorted, walk_count, walk_depth;
/* twalk passes a pointer to the node, whose first word points at the key. An inner node is visited
   three times (preorder, postorder, endorder) and a leaf once, as leaf. Taking only postorder and
   leaf visits yields the keys in order, and each must be larger than the one before. */
static void inorder(const void *node, VISIT visit, int depth)
{
    int v = **(int *const *)node;
    if (depth > walk_depth)
        walk_depth = depth;
    if (visit == postorder || visit == leaf) {
        walk_sorted &= walk_count == 0 || v > walk_last;
        walk_last = v;
        walk_count++;
    }
}

/* The tree holds count keys in order, no deeper than twice log2. */
static int tree_ok(const void *root, int count)
{
    /* bound becomes the number of bits in count. For 4096, 1 << 12 is not above it, so bound ends
       at 13 and the depth must stay under 26. */
    int bound = 0;
    while ((1 << bound) <= count)
        bound++;
    walk_sorted = 1;
    walk_count = walk_depth = 0;
    twalk(root, inorder);
    return walk_sorted && walk_count == count && walk_depth < 2 * bound;
}

static int order_of(int i, int kind)
{
    if (kind == 0)
        return i;                               /* ascending */
    if (kind == 1)
        return KEYS - 1 - i;                    /* descending */
    /* The product wraps modulo 2 to the 32, a multiple of 4096, and the multiplier is odd. So i
       from 0 to 4095 gives each index exactly once, in a mixed order. */
    return (int)((i * 2654435761u) % KEYS);     /* scattered */
}

static void trees(void)
{
    static const char *kinds[] = { "ascending", "descending", "scattered" };
    void *root;
    int kind, i, all;

    for (i = 0; i < KEYS; i++)
        values[i] = i * 2;
    for (kind = 0; kind < 3; kind++) {
        root = 0;
        comparisons = 0;
        for (i = 0, all = 1; i < KEYS; i++) {
            int *key = &values[order_of(i, kind)];
            void *node = tsearch(key, &root, by_value);
            /* Each value is new to the tree, so the node handed back must hold the very key
               pointer given. */
            all &= node != 0 && *(int **)node == key;
        }
        CHECK(kinds[kind], all);
        CHECK(kinds[kind], tree_ok(root, KEYS));
        /* 4096 keys: 12 levels balanced, at most 24 for these trees */
        CHECK(kinds[kind], comparisons <= (unsigned long)KEYS * 24);
        for (i = 0, all = 1; i < KEYS; i++) {
            int odd = values[i] + 1;
            void *node = tfind(&values[i], &root, by_value);
            all &= node != 0 && *(int **)node == &values[i] && tfind(&odd, &root, by_value) == 0;
        }
        CHECK("tfind finds each key and nothing between", all);
        /* Half of them out, in another order: the rest keep their nodes. */
        for (i = 0, all = 1; i < KEYS; i++) {
            /* Removal runs in a different order from insertion: scattered for the ascending tree,
               descending for the descending one, ascending for the scattered one. Only even
               indexes go, which is half of the 4096. */
            int v = order_of(i, 2 - kind);
            if (v % 2 == 0)
                all &= tdelete(&values[v], &root, by_value) != 0;
        }
        CHECK("tdelete of half the keys", all && tree_ok(root, KEYS / 2));
        for (i = 1, all = 1; i < KEYS; i += 2) {
            void *node = tfind(&values[i], &root, by_value);
            /* Each remaining node must still point at the key it was given, so tdelete must not
               move keys between nodes. */
            all &= node != 0 && *(int **)node == &values[i];
        }
        CHECK("the others are still there", all);
        for (i = 1, all = 1; i < KEYS; i += 2) {
            all &= tdelete(&values[i], &root, by_value) != 0;
            /* Checked once every 256 removals. At i = 1 one key has gone, leaving 2047, and the
               count falls by one for each step of 2 in i. */
            if (i % 512 == 1)
                all &= tree_ok(root, KEYS / 2 - i / 2 - 1);
        }
        /* Removing the last key must leave root null. */
        CHECK("then the rest", all && root == 0);
    }
}

static int freed;
static void count_free(void *key)
{
    /* Adds up the key values, so a tree holding 1, 3 and 4 is expected to give 8. */
    freed += *(int *)key;
}

static char visits[64];
static void record(const void *node, VISIT visit, int depth)
{
    /* Appends four characters per visit: the key digit, the visit kind from "pPel" in VISIT's
       order (preorder, postorder, endorder, leaf), the depth digit and a space. Five visits use 20
       of the 64 bytes. */
    char *p = visits + strlen(visits);
    p[0] = (char)('0' + **(int *const *)node);
    p[1] = "pPel"[visit];
    p[2] = (char)('0' + depth);
    p[3] = ' ';
    p[4] = 0;
}

static void tree_edges(void)
{
    int one = 1, two = 2, three = 3, two_again = 2, four = 4;
    void *root = 0, *node, *parent, *held;

    /* With a null root pointer, each of the three calls must return null. */
    CHECK("tsearch without a root pointer", tsearch(&one, 0, by_value) == 0);
    CHECK("tfind without a root pointer", tfind(&one, 0, by_value) == 0);
    CHECK("tdelete without a root pointer", tdelete(&one, 0, by_value) == 0);
    CHECK("tfind in an empty tree", tfind(&one, &root, by_value) == 0);
    CHECK("tdelete in an empty tree", tdelete(&one, &root, by_value) == 0);
    twalk(0, record);
    CHECK_STR("twalk of an empty tree", visits, "");

    tsearch(&one, &root, by_value);
    tsearch(&two, &root, by_value);
    held = tsearch(&three, &root, by_value);
    /* two_again equals two but lies elsewhere, so the node returned shows whether the stored
       pointer was kept. */
    node = tsearch(&two_again, &root, by_value);
    CHECK("an equal key gives the node there", node && *(int **)node == &two);
    twalk(root, record);
    /* Keys 1, 2 and 3 are expected to form root 2 at depth 0 with leaves 1 and 3 at depth 1. */
    CHECK_STR("twalk: before, between and after children; leaves once", visits, "2p0 1l1 2P0 3l1 2e0 ");
    CHECK("tdelete of a missing key", tdelete(&four, &root, by_value) == 0);
    /* Deleting leaf 1 returns the node of its parent, whose key is 2. */
    parent = tdelete(&one, &root, by_value);
    CHECK("tdelete gives the parent's node", parent && **(int **)parent == 2);
    CHECK("a held node keeps its key", *(int **)held == &three);
    /* Deleting root 2 leaves 3 as the only key, and so as the root. */
    node = tdelete(&two, &root, by_value);
    CHECK("removing the root gives something", node != 0);
    CHECK("one key left", root && **(int **)root == 3 && tfind(&two, &root, by_value) == 0);
    tsearch(&one, &root, by_value);
    tsearch(&four, &root, by_value);
    freed = 0;
    /* tdestroy passes each remaining key to count_free: 1, 3 and 4. */
    tdestroy(root, count_free);
    CHECK_INT("tdestroy hands over each key once", freed, 1 + 3 + 4);
}

static int by_byte(const void *a, const void *b)
{
    /* Compares only the first byte, so "cd" matches any row starting with 'c'. */
    return *(const unsigned char *)a - *(const unsigned char *)b;
}

static void linear(void)
{
    /* Ten rows of three bytes leave lsearch room to append, while n says only three are in use. */
    char table[10][3] = { "ab", "cd", "ef" };
    char key[3] = "cd", other[3] = "gh";
    size_t n = 3;
    char *found;

    /* lfind reads the count through n and must leave it unchanged. */
    found = lfind(key, table, &n, 3, by_byte);
    CHECK("lfind", found == table[1] && n == 3);
    CHECK("lfind of a missing key", lfind(other, table, &n, 3, by_byte) == 0 && n == 3);
    n = 0;
    CHECK("lfind in nothing", lfind(key, table, &n, 3, by_byte) == 0);
    n = 3;
    found = lsearch(key, table, &n, 3, by_byte);
    CHECK("lsearch of a key there adds nothing", found == table[1] && n == 3);
    /* A missing key's three bytes are copied into row n, and n rises to 4. */
    found = lsearch(other, table, &n, 3, by_byte);
    CHECK("lsearch adds a missing key at the end", found == table[3] && n == 4 && memcmp(table[3], "gh", 3) == 0);
    CHECK("and finds it next time", lsearch(other, table, &n, 3, by_byte) == table[3] && n == 4);
}

struct element {
    /* next and prev come first because insque and remque link elements through their first two
       pointers. */
    struct element *next, *prev;
    int value;
};

static void queues(void)
{
    struct element a, b, c, d;
    a.next = a.prev = &d;               /* garbage to be overwritten */
    /* A null predecessor starts a linear list, so both links are set to null. */
    insque(&a, 0);
    CHECK("the first of a linear list has null links", a.next == 0 && a.prev == 0);
    insque(&b, &a);
    insque(&c, &a);                     /* a c b */
    CHECK("inserted after a", a.next == &c && c.prev == &a && c.next == &b && b.prev == &c && b.next == 0);
    /* remque joins c's neighbours to each other. c's own links are not checked. */
    remque(&c);
    CHECK("c taken out", a.next == &b && b.prev == &a);
    remque(&b);
    CHECK("the last taken out", a.next == 0);
    insque(&b, &a);
    remque(&a);
    CHECK("the first taken out", b.prev == 0 && b.next == 0);

    d.next = d.prev = &d;               /* a circular queue with its head */
    insque(&a, &d);
    /* d.prev is the last element, so inserting after it puts b just before the head d. */
    insque(&b, d.prev);                 /* at the end: d a b */
    CHECK("a circular queue", d.next == &a && a.next == &b && b.next == &d && d.prev == &b && b.prev == &a);
    remque(&a);
    CHECK("and out of it", d.next == &b && b.prev == &d);
}

int main(void)
{
    program_table();
    own_tables();
    trees();
    tree_edges();
    linear();
    queues();
    return check_done("search");
}
