// assertion_failed: what a failed assert calls. The report goes to standard
// output after what the program wrote there, then the process aborts
// (which writes nothing out: the report is written first).
#include <assert.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" void assertion_failed(const char *expression, const char *file, unsigned int line)
{
    printf("Assertion %s failed, file %s, line %u\n", expression, file, line);
    fflush(stdout);
    abort();
}
