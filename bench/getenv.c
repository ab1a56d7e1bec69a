/* getenv: looks up the last of exactly 20 environment entries (the harness
   sets them; the client refuses to run with any other environment). */
#include <stdlib.h>
#include "bench.h"

int main(int argc, char **argv, char **envp)
{
    unsigned long i, n = bench_count(argc, argv);
    const char *want = "TERM=xterm";
    const char *v;
    for (i = 0; envp[i] != 0; i++)
        ;
    if (i != 20 || !bench_same(envp[19], want))
        return 2;
    for (i = 0; i < n; i++)
        bench_sink = (unsigned long)getenv("TERM");
    if (bench_checking(argc)) {
        v = (const char *)bench_sink;
        return !(v == envp[19] + 5 && bench_same(v, "xterm"));
    }
    return 0;
}
