/* The formatter against the scripted stand-in kernel: it never calls the
   kernel, and asprintf reports a refused allocation. Runs on an empty heap:
   nothing is allocated before the refusal. */
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include "check.h"
#include "fake/fake.h"

static int listed(char **result, const char *format, ...)
{
    va_list ap;
    int n;
    va_start(ap, format);
    n = vasprintf(result, format, ap);
    va_end(ap);
    return n;
}

int main(void)
{
    char buf[64], *p = buf;
    int n;

    fake_reset();
    snprintf(buf, sizeof buf, "%d %s %x %p %lld %c%n", 1, "s", 2, (void *)&n, -3LL, 'c', &n);
    sprintf(buf, "%'020llu", 12345678901234ULL);
    snprintf(0, 0, "%5s", "x");
    CHECK_INT("no kernel call while formatting", fake_count, 0);

    /* the first allocation needs a mapping: refuse it */
    fake_reset();
    fake_answer(nr_raw_mmap2, -ENOMEM);
    errno = 0;
    CHECK_INT("asprintf when memory is refused", asprintf(&p, "v=%d", 5), -1);
    CHECK("asprintf stores null", p == 0);
    CHECK_INT("asprintf leaves malloc's errno", errno, ENOMEM);
    CHECK_INT("one mapping asked for", fake_count, 1);

    fake_reset();
    fake_answer(nr_raw_mmap2, -ENOMEM);
    p = buf;
    CHECK_INT("vasprintf when memory is refused", listed(&p, "%s", "abc"), -1);
    CHECK("vasprintf stores null", p == 0);

    /* a text past INT_MAX: nothing is asked for */
    fake_reset();
    p = buf;
    CHECK_INT("asprintf of INT_MAX + 1", asprintf(&p, "%2147483647d%d", 1, 2), -1);
    CHECK("asprintf of INT_MAX + 1: null, no mapping", p == 0 && fake_count == 0);

    fake_reset();
    CHECK_INT("asprintf once memory is there", asprintf(&p, "v=%d", 5), 3);
    CHECK_STR("asprintf once memory is there", p, "v=5");
    fake_reset();
    return check_done("fake_format");
}
