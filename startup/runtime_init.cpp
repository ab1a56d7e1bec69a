// From the kernel's initial stack to main, and main's result to exit.
#include <errno.h>
#include <stdlib.h>
#include <tern.h>
#include <unistd.h>
#include "startup/internal.h"

extern "C" {
constinit int errno = 0;
constinit char **environ = nullptr;
constinit unsigned long page_size = 0;
constinit unsigned long page_shift = 0;
}

namespace rt {
constinit const long *initial_stack = nullptr;

const unsigned long *aux_vector()
{
    auto *p = reinterpret_cast<char *const *>(initial_stack + 1 + initial_stack[0] + 1);
    while (*p != nullptr)
        p++;
    return reinterpret_cast<const unsigned long *>(p + 1);
}
}

namespace {
using Main = int (*)(int, char **, char **);
enum : unsigned long { at_null = 0, at_pagesz = 6, at_entry = 9 };

// Run as a program of its own, the image finds itself (or nothing) as the
// program to call: there is no main, so say so and end.
[[noreturn]] void no_program()
{
    static constexpr char text[] = "this is a program interpreter; run a program linked against it\n";
    write(2, text, sizeof text - 1);
    _exit(127);
}
}

extern "C" [[noreturn]] void runtime_init(long *initial_stack)
{
    int argc = static_cast<int>(initial_stack[0]);
    char **argv = reinterpret_cast<char **>(initial_stack + 1);
    char **envp = argv + argc + 1;
    char **p = envp;
    while (*p != nullptr)
        p++;
    rt::initial_stack = initial_stack;
    // Every record is read, so that a later page size wins. The types looked
    // for are small ones, each stored by its type. The type is read again
    // after its test (the empty asm), so that the test compares the word in
    // memory: three instructions for each record passed over.
    unsigned long value[at_entry + 1];
    value[at_pagesz] = value[at_entry] = 0;
    for (auto *aux = reinterpret_cast<const unsigned long *>(p + 1) - 2;;) {
        do
            aux += 2;
        while (aux[0] > at_entry);
        asm("" ::: "memory");
        unsigned long type = aux[0];
        value[type] = aux[1];
        if (type == at_null)
            break;
    }
    unsigned long pagesz = value[at_pagesz], entry = value[at_entry];
    page_size = pagesz;
    page_shift = 31 - __builtin_clz(pagesz | 1);     // 0 for no page size
    environ = envp;
    if (entry == 0 || entry == reinterpret_cast<unsigned long>(&_start))
        no_program();
    exit(reinterpret_cast<Main>(entry)(argc, argv, envp));
}
