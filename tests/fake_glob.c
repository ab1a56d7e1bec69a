/* glob against the scripted stand-in kernel: a directory whose read fails
   goes to the error function with the kernel's errno, and no memory at the
   start is GLOB_NOSPACE with an empty record. */
#include <errno.h>
#include <fcntl.h>
#include <glob.h>
#include <string.h>
#include <unistd.h>
#include "check.h"
#include "fake/fake.h"

static int calls, seen_error;
static char seen_path[16];
static int on_error(const char *path, int error)
{
    calls++;
    seen_error = error;
    strcpy(seen_path, path);
    return 0;
}

static void no_memory(void)
{
    glob_t g;
    fake_reset();
    fake_answer(nr_raw_mmap2, -ENOMEM);
    CHECK_INT("no memory", glob("*", 0, 0, &g), GLOB_NOSPACE);
    CHECK("an empty record", g.gl_pathc == 0 && g.gl_pathv == 0);
    CHECK_INT("ENOMEM", errno, ENOMEM);
}

int main(void)
{
    glob_t g;
    /* first, while nothing has been allocated: the first block needs a mapping */
    check_in_child("memory", no_memory);
    close(open("glob.fake", O_CREAT | O_WRONLY, 0600));

    fake_reset();
    fake_answer(nr_getdents, -EIO);
    CHECK_INT("a failed read", glob("glob.*", 0, on_error, &g), GLOB_NOMATCH);
    CHECK("is reported", calls == 1 && seen_error == EIO && strcmp(seen_path, ".") == 0);
    globfree(&g);
    fake_reset();
    fake_answer(nr_getdents, -EIO);
    CHECK_INT("with GLOB_ERR", glob("glob.*", GLOB_ERR, 0, &g), GLOB_ABORTED);
    globfree(&g);
    fake_reset();
    fake_answer(nr_open, -EMFILE);
    CHECK_INT("a directory that cannot be opened", glob("glob.*", 0, on_error, &g), GLOB_NOMATCH);
    CHECK("is reported", calls == 2 && seen_error == EMFILE);
    globfree(&g);
    fake_reset();
    CHECK_INT("then a match", glob("glob.*", 0, on_error, &g), 0);
    CHECK("with no report", calls == 2 && g.gl_pathc == 1 && strcmp(g.gl_pathv[0], "glob.fake") == 0);
    globfree(&g);

    unlink("glob.fake");
    return check_done("fake_glob");
}
