/* stdio.h: formatted output and input, and streams over descriptors. */
#ifndef _STDIO_H
#define _STDIO_H
#include <bits/abi.h>
#include <bits/cdecl.h>

#define EOF (-1)

#ifndef __TERN_VA_LIST
#define __TERN_VA_LIST
typedef __builtin_va_list va_list;
#endif

__TERN_BEGIN
int remove(const char *);
int rename(const char *, const char *);
int renameat(int, const char *, int, const char *);

/* formatting into buffers */
int vsnprintf(char *__restrict, size_t, const char *__restrict, __builtin_va_list);
int snprintf(char *__restrict, size_t, const char *__restrict, ...);
int sprintf(char *__restrict, const char *__restrict, ...);
int vsprintf(char *__restrict, const char *__restrict, __builtin_va_list);
int asprintf(char **__restrict, const char *__restrict, ...);
int vasprintf(char **__restrict, const char *__restrict, __builtin_va_list);

/* streams */
/* A stream is not a structure: its handle is the descriptor plus one. What
   a stream keeps (end of file, an error, a pushed-back byte, its buffer) is
   kept by descriptor for descriptors below 4096, and written out and
   cleared when the descriptor is closed; streams above are unbuffered. */
typedef struct __tern_stream FILE;
/* A handle is a small number, so no FILE * parameter is restrict-qualified:
   compilers would take stdin beside a size of 1 for the same pointer. */
typedef struct { off_t __offset; } fpos_t;
#define stdin ((FILE *)1)
#define stdout ((FILE *)2)
#define stderr ((FILE *)3)
#define BUFSIZ 4096
/* the longest path a file name may be, and the streams that can surely be
   open at once: a stream is its descriptor, and sixteen fit within any
   descriptor limit a system sets */
#define FILENAME_MAX 4096
#define FOPEN_MAX 16
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2
#define P_tmpdir "/tmp"
FILE *fopen(const char *__restrict, const char *__restrict);
FILE *fdopen(int, const char *);
FILE *tmpfile(void);
size_t fread(void *__restrict, size_t, size_t, FILE *);
size_t fwrite(const void *__restrict, size_t, size_t, FILE *);
int fgetc(FILE *);
char *fgets(char *__restrict, int, FILE *);
int ungetc(int, FILE *);
ssize_t getdelim(char **__restrict, size_t *__restrict, int, FILE *);
ssize_t getline(char **__restrict, size_t *__restrict, FILE *);
int fputc(int, FILE *);
int fputs(const char *__restrict, FILE *);
int puts(const char *);
int putchar(int);
int printf(const char *__restrict, ...);
int vprintf(const char *__restrict, __builtin_va_list);
int fprintf(FILE *, const char *__restrict, ...);
int vfprintf(FILE *, const char *__restrict, __builtin_va_list);
int dprintf(int, const char *__restrict, ...);
int vdprintf(int, const char *__restrict, __builtin_va_list);
void perror(const char *);
int feof(FILE *);
int ferror(FILE *);
void clearerr(FILE *);
int fflush(FILE *);
int fseek(FILE *, long, int);
int fseeko(FILE *, off_t, int);
long ftell(FILE *);
off_t ftello(FILE *);
void rewind(FILE *);
int fgetpos(FILE *, fpos_t *__restrict);
int fsetpos(FILE *, const fpos_t *);
int setvbuf(FILE *, char *, int, size_t);
void setbuf(FILE *, char *);
void setlinebuf(FILE *);
int fclose(FILE *);
int fileno(FILE *);
int getc(FILE *);
int getchar(void);
int putc(int, FILE *);

/* commands run by the shell (_PATH_BSHELL -c command) through a pipe: mode
   "r" reads their standard output, "w" writes their standard input; "re"
   and "we" make the caller's end close on exec */
FILE *popen(const char *, const char *);

/* streams over memory: a caller's buffer of a fixed size, or a block that
   grows, handed out at fflush and fclose */
FILE *fmemopen(void *__restrict, size_t, const char *__restrict);
FILE *open_memstream(char **, size_t *);
int pclose(FILE *);

/* scanning */
int sscanf(const char *__restrict, const char *__restrict, ...);
int vsscanf(const char *__restrict, const char *__restrict, __builtin_va_list);
int fscanf(FILE *, const char *__restrict, ...);
int vfscanf(FILE *, const char *__restrict, __builtin_va_list);
int scanf(const char *__restrict, ...);
int vscanf(const char *__restrict, __builtin_va_list);

/* the large-file names of fopen, fseeko and ftello */
#ifdef __TERN_LARGEFILE64
FILE *fopen64(const char *__restrict, const char *__restrict);
int fseeko64(FILE *, off64_t, int);
off64_t ftello64(FILE *);
#endif
/* Locking a stream for a thread: with one thread there is nothing to lock,
   so these succeed at once, and the _unlocked forms are the plain functions
   under second names. */
void flockfile(FILE *);
int ftrylockfile(FILE *);
void funlockfile(FILE *);
int getc_unlocked(FILE *);
int getchar_unlocked(void);
int putc_unlocked(int, FILE *);
int putchar_unlocked(int);
int fgetc_unlocked(FILE *);
int fputc_unlocked(int, FILE *);
char *fgets_unlocked(char *__restrict, int, FILE *);
int fputs_unlocked(const char *__restrict, FILE *);
size_t fread_unlocked(void *__restrict, size_t, size_t, FILE *);
size_t fwrite_unlocked(const void *__restrict, size_t, size_t, FILE *);
int fflush_unlocked(FILE *);
void clearerr_unlocked(FILE *);
int feof_unlocked(FILE *);
int ferror_unlocked(FILE *);
int fileno_unlocked(FILE *);

__TERN_END
#endif
