/* memcpy: copies 4096 bytes between aligned buffers. */
#include <string.h>
#include "bench.h"

static unsigned char src[4096] __attribute__((aligned(64)));
static unsigned char dst[4096] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    /* The source is filled once, before the loop; dst starts as zeros. */
    for (i = 0; i < sizeof src; i++)
        src[i] = (unsigned char)(i * 7 + 1);
    /* Every pass copies the same bytes to the same place, so any count above zero leaves the same
       result. */
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)memcpy(dst, src, sizeof dst);
    if (bench_checking(argc)) {
        /* Our own byte loop checks the copy, then memcpy's return value, which must be dst. */
        for (i = 0; i < sizeof dst; i++)
            if (dst[i] != src[i])
                return 1;
        return bench_sink != (unsigned long)dst;
    }
    return 0;
}
