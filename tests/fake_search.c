/* The search tables against the scripted stand-in kernel: without memory a
   table is not created and a tree is left as it was. */
#include <errno.h>
#include <search.h>
#include "check.h"
#include "fake/fake.h"

static int by_int(const void *a, const void *b)
{
    return *(const int *)a - *(const int *)b;
}

static void table(void)
{
    struct hsearch_data t = { 0, 0, 0 };
    fake_answer(nr_raw_mmap2, -ENOMEM);
    errno = 0;
    CHECK_INT("hcreate without memory", hcreate(10), 0);
    CHECK_INT("ENOMEM", errno, ENOMEM);
    fake_answer(nr_raw_mmap2, -ENOMEM);
    CHECK_INT("hcreate_r without memory", hcreate_r(10, &t), 0);
    CHECK("leaves the record free", t.table == 0);
    CHECK_INT("then with memory", hcreate_r(10, &t), 1);
}

static void tree(void)
{
    int one = 1, two = 2;
    void *root = 0;
    fake_answer(nr_raw_mmap2, -ENOMEM);
    CHECK("tsearch without memory", tsearch(&one, &root, by_int) == 0);
    CHECK("the tree stays empty", root == 0);
    CHECK("then with memory", tsearch(&one, &root, by_int) != 0 && root != 0);
    CHECK("and more", tsearch(&two, &root, by_int) != 0 && tfind(&two, &root, by_int) != 0);
}

int main(void)
{
    check_in_child("hash tables", table);
    check_in_child("trees", tree);
    return check_done("fake_search");
}
