/* memset: fills 4096 aligned bytes. */
#include <string.h>
#include "bench.h"

static unsigned char dst[4096] __attribute__((aligned(64)));

int main(int argc, char **argv)
{
    unsigned long i, n = bench_count(argc, argv);
    /* Every pass writes the same 0x5a bytes, so any count above zero leaves the same content. */
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)memset(dst, 0x5a, sizeof dst);
    if (bench_checking(argc)) {
        /* Our own loop checks every byte, then that memset returned dst. */
        for (i = 0; i < sizeof dst; i++)
            if (dst[i] != 0x5a)
                return 1;
        return bench_sink != (unsigned long)dst;
    }
    return 0;
}
