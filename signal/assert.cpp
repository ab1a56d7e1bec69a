// assertion_failed: what a failed assert calls. The report goes to standard
// output after what the program wrote there, then the process aborts
// (which writes nothing out: the report is written first).
#include <tern.h>
#include <assert.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" void assertion_failed(const char *expression, const char *file, unsigned int line)
{
    printf("Assertion %s failed, file %s, line %u\n", expression, file, line);
    fflush(stdout);
    abort();
}

// The name assert.h calls: reserved, so a program's own assertion_failed
// takes nothing from it.
extern "C" void __assertion_failed(const char *, const char *, unsigned int)
    __attribute__((alias("assertion_failed")));
