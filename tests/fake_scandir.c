/* scandir against the scripted stand-in kernel: a directory read that fails
   after entries were copied gives -1 with the kernel's errno and keeps
   nothing (run again and again, it asks for no new memory). */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"

#define FILES 100
#define DIRECTORY "scandir.fake"

static char name[256];

static void file_name(int i)
{
    memset(name, 'n', 220);
    memcpy(name, DIRECTORY "/", sizeof DIRECTORY);
    name[sizeof DIRECTORY] = (char)('0' + i / 10);
    name[sizeof DIRECTORY + 1] = (char)('0' + i % 10);
    name[220] = 0;
}

/* The first entry seen makes the next read of the directory fail. */
static int scripted;
static int fail_next_read(const struct dirent *e)
{
    (void)e;
    if (!scripted)
        fake_answer(nr_getdents, -EIO);
    scripted = 1;
    return 1;
}

static int mappings(void)
{
    unsigned long i;
    int n = 0;
    for (i = 0; i < fake_count && i < FAKE_LOG; i++)
        n += fake_log[i].nr == nr_raw_mmap2;
    return n;
}

int main(void)
{
    struct dirent **list = 0;
    int i, later = 0, failed = 1;

    mkdir(DIRECTORY, 0700);
    for (i = 0; i < FILES; i++) {
        file_name(i);
        close(open(name, O_CREAT | O_WRONLY, 0600));
    }

    fake_reset();
    fake_answer(nr_getdents, -EIO);
    errno = 0;
    CHECK_INT("the first read fails", scandir(DIRECTORY, &list, 0, alphasort), -1);
    CHECK_INT("with the kernel's errno", errno, EIO);
    CHECK("the list is untouched", list == 0);

    /* About 18 records of 240 bytes are copied before each failure: 40
       runs that kept them would need new memory. */
    for (i = 0; i < 40; i++) {
        fake_reset();
        scripted = 0;
        errno = 0;
        failed &= scandir(DIRECTORY, &list, fail_next_read, alphasort) == -1 && errno == EIO && list == 0;
        if (i > 0)
            later += mappings();
    }
    CHECK("a later read fails", failed);
    CHECK_INT("and the copies are given back", later, 0);

    for (i = 0; i < FILES; i++) {
        file_name(i);
        unlink(name);
    }
    rmdir(DIRECTORY);
    return check_done("fake_scandir");
}
