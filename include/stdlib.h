/* stdlib.h: memory, process exit, conversions, environment, sorting. */
#ifndef _STDLIB_H
#define _STDLIB_H
#include <bits/abi.h>
#include <bits/cdecl.h>
/* alloca, which many programs look for here too */
#include <alloca.h>

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 2147483647

__TERN_BEGIN
/* allocation */
void *malloc(size_t);
void free(void *);
void *realloc(void *, size_t);
void *calloc(size_t, size_t);

/* process exit */
void exit(int) __TERN_NORETURN;
/* _exit: ends the process at once, running no handler */
void _Exit(int) __TERN_NORETURN;
int atexit(void (*)(void));
int on_exit(void (*)(int, void *), void *);

/* absolute values and quotients with remainders: division truncates toward
   zero, so the remainder has the dividend's sign */
__TERN_INLINE int abs(int __v) { return __v < 0 ? -__v : __v; }
__TERN_INLINE long labs(long __v) { return __v < 0 ? -__v : __v; }
__extension__ __TERN_INLINE long long llabs(long long __v) { return __v < 0 ? -__v : __v; }
typedef struct { int quot, rem; } div_t;
typedef struct { long quot, rem; } ldiv_t;
__extension__ typedef struct { long long quot, rem; } lldiv_t;
__TERN_INLINE div_t div(int __n, int __d)
{
    div_t __r;
    __r.quot = __n / __d;
    __r.rem = __n % __d;
    return __r;
}
__TERN_INLINE ldiv_t ldiv(long __n, long __d)
{
    ldiv_t __r;
    __r.quot = __n / __d;
    __r.rem = __n % __d;
    return __r;
}
__extension__ __TERN_INLINE lldiv_t lldiv(long long __n, long long __d)
{
    lldiv_t __r;
    __r.quot = __n / __d;
    __r.rem = __n % __d;
    return __r;
}

/* text to integer */
int atoi(const char *);
long atol(const char *);
__extension__ long long atoll(const char *);
long strtol(const char *__restrict, char **__restrict, int);
unsigned long strtoul(const char *__restrict, char **__restrict, int);
__extension__ long long strtoll(const char *__restrict, char **__restrict, int);
__extension__ unsigned long long strtoull(const char *__restrict, char **__restrict, int);

/* environment */
char *getenv(const char *);
int setenv(const char *, const char *, int);
int unsetenv(const char *);
int putenv(char *);
int clearenv(void);

/* signals */
void abort(void) __TERN_NORETURN;

/* program execution */
int system(const char *);

/* random numbers: rand is random, srand srandom; rand_r's sequence is
   its own */
int rand(void);
void srand(unsigned int);
int rand_r(unsigned int *);
long random(void);
void srandom(unsigned int);
char *initstate(unsigned int, char *, size_t);
char *setstate(char *);
long lrand48(void);
long mrand48(void);
long nrand48(unsigned short [3]);
long jrand48(unsigned short [3]);
void srand48(long);
unsigned short *seed48(unsigned short [3]);

/* sorting and searching */
void qsort(void *, size_t, size_t, int (*)(const void *, const void *));
void *bsearch(const void *, const void *, size_t, size_t, int (*)(const void *, const void *));

/* paths */
char *realpath(const char *__restrict, char *__restrict);

/* unique temporary files and directories: the last six characters of the
   template, "XXXXXX", are replaced */
int mkstemp(char *);
int mkostemp(char *, int);
char *mkdtemp(char *);
/* the name alone, which another program may take before it is used: the
   template, emptied when no free name was found */
char *mktemp(char *);
#ifdef __TERN_LARGEFILE64
int mkstemp64(char *);
int mkostemp64(char *, int);
#endif

/* pseudo-terminals */
int getpt(void);
int unlockpt(int);
char *ptsname(int);
/* A master is always opened read-write and never as the controlling
   terminal, whatever the flags say; a slave's permissions need no granting
   on a devpts file system, so grantpt only checks that the descriptor is a
   master. */
int posix_openpt(int);
int grantpt(int);

__TERN_END
#endif
