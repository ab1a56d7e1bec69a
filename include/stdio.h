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
/* A stream is not a structure: its handle is the descriptor plus one, with
   no buffer and no state, so there is nothing to flush. */
typedef struct __tern_stream FILE;
#define stdin ((FILE *)1)
#define stdout ((FILE *)2)
#define stderr ((FILE *)3)
#define BUFSIZ 4096
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
FILE *fopen(const char *__restrict, const char *__restrict);
size_t fread(void *__restrict, size_t, size_t, FILE *__restrict);
size_t fwrite(const void *__restrict, size_t, size_t, FILE *__restrict);
int fgetc(FILE *);
char *fgets(char *__restrict, int, FILE *__restrict);
int fputc(int, FILE *);
int fputs(const char *__restrict, FILE *__restrict);
int puts(const char *);
int putchar(int);
int printf(const char *__restrict, ...);
int vprintf(const char *__restrict, __builtin_va_list);
int fprintf(FILE *__restrict, const char *__restrict, ...);
int vfprintf(FILE *__restrict, const char *__restrict, __builtin_va_list);
void perror(const char *);
/* Operations over the descriptor itself; closing a stream is closing it. */
static __inline int fileno(FILE *__stream) { return (int)(__SIZE_TYPE__)__stream - 1; }
static __inline int fclose(FILE *__stream)
{
    extern int close(int);
    return close(fileno(__stream));
}
/* Nothing is ever buffered, so there is never anything to flush. */
static __inline int fflush(FILE *__stream)
{
    (void)__stream;
    return 0;
}
static __inline int getc(FILE *__stream) { return fgetc(__stream); }
static __inline int getchar(void) { return fgetc(stdin); }
static __inline int putc(int __c, FILE *__stream) { return fputc(__c, __stream); }

/* scanning */
int sscanf(const char *__restrict, const char *__restrict, ...);
int vsscanf(const char *__restrict, const char *__restrict, __builtin_va_list);

__TERN_END
#endif
