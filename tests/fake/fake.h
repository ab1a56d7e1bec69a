/* tests/fake/fake.h: the scripted stand-in kernel of the test build. Every
   kernel call the library's entries make is recorded; a call whose number
   has a scripted answer gets that raw result instead of reaching the real
   kernel. Shared by the stand-in (C++) and the test programs (C). */
#ifndef TESTS_FAKE_H
#define TESTS_FAKE_H

struct fake_call {
    unsigned long nr;        /* the kernel call number (102 for socket calls) */
    unsigned long arg[6];    /* the six argument words as the kernel got them */
    unsigned long sock[6];   /* socket calls: the first six words of the array */
};

#define FAKE_LOG 64

/* The kernel's call numbers, from the library's own list: nr_read,
   nr_raw_mmap2, ...; a socket call is nr_socketcall with sock_bind, ... */
enum fake_nr {
#define CALL(name, nr) nr_##name = nr,
#define WRAPPED(name, nr) nr_##name = nr,
#define SOCKET(name, nr) sock_##name = nr,
#include "../../syscalls/calls.def"
#undef CALL
#undef SOCKET
    nr_socketcall = 102
};

#ifdef __cplusplus
extern "C" {
#endif
extern unsigned long fake_count;            /* calls recorded since fake_reset */
extern struct fake_call fake_log[FAKE_LOG]; /* the first FAKE_LOG of them */
void fake_reset(void);                      /* forget recorded calls and answers */
void fake_answer(unsigned long nr, long raw); /* the next call nr returns raw */
#ifdef __cplusplus
}
#endif
#endif
