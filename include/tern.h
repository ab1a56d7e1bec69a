/* tern.h: what this library offers beyond the standard headers. */
#ifndef _TERN_H
#define _TERN_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <bits/time.h>

__TERN_BEGIN
/* The page size the kernel reported at start-up, and its log2; 0 when none. */
extern unsigned long page_size;
extern unsigned long page_shift;

/* Kernel calls without a standard interface. */
int getdents(int, void *, unsigned int);
int init_module(void *, unsigned long, const char *);
int delete_module(const char *, unsigned int);

/* The raw kernel calls behind the library's wrappers, with the kernel's own
   arguments and results (after the usual -1 and errno rule). */
void *raw_brk(void *);
int raw_clock_nanosleep(clockid_t, int, const struct timespec *, struct timespec *);
int raw_clone(unsigned long, void *, void *, void *, void *);
int raw_getcwd(char *, unsigned long);
int raw_getpriority(int, id_t);
int raw_llseek(int, unsigned long, unsigned long, loff_t *, int);
void *raw_mmap2(void *, size_t, int, int, int, unsigned long);
int raw_reboot(int, int, int, void *);
int raw_sched_getaffinity(pid_t, unsigned int, unsigned long *);
int raw_sigaction(int, const void *, void *);
int raw_statfs64(const char *, size_t, void *);
int raw_fstatfs64(int, size_t, void *);

/* library extensions */

/* The code a handler installed through sigaction returns into: what a
   record read back with sigaction shows in sa_restorer. Not to be called. */
void signal_return_trampoline(void);

/* Seconds and a decimal fraction ("12.5") into a time record: the fraction
   is cut to nine (timespec) or six (timeval) digits, never rounded, and is
   added as a positive part whatever the sign of the seconds. Returns the
   position after what was read. */
char *str_to_timespec(const char *, struct timespec *);
char *str_to_timeval(const char *, struct timeval *);

/* execlp with an environment: the argument list ends with a null pointer,
   and the environment follows it. */
int execlpe(const char *, const char *, ...);

/* Descriptions of the signals 0..31; null where a number has none. */
extern const char *const signal_names[32];

/* The class bits of EOF (entry 0) and of each byte c (entry c + 1), as
   ctype.h's _CT_* names them. */
extern const unsigned char char_class_table[257];

/* What a failed assert calls: prints "Assertion EXPR failed, file FILE,
   line LINE" on standard output, then aborts. */
void assertion_failed(const char *, const char *, unsigned int) __TERN_NORETURN;

/* The text of each kernel error number, null where a number has none; the
   number of entries is error_message_count. */
extern const char *const error_messages[];
extern const unsigned int error_message_count;

__TERN_END
#endif
