/* string.h: memory blocks and strings. */
#ifndef _STRING_H
#define _STRING_H
#include <bits/abi.h>
#include <bits/cdecl.h>
/* strcasecmp and strncasecmp, which many programs look for here too */
#include <strings.h>

__TERN_BEGIN
void *memcpy(void *__restrict, const void *__restrict, size_t);
/* Unlike memcpy, memmove takes no restrict pointers: the two blocks may overlap and the copy still
   comes out right. */
void *memmove(void *, const void *, size_t);
void *memset(void *, int, size_t);
int memcmp(const void *, const void *, size_t);
size_t strlen(const char *);

/* strings */
void *memchr(const void *, int, size_t);
void *memrchr(const void *, int, size_t);
/* memccpy stops after copying the first byte equal to its int argument and returns the address
   just past it in the destination, or null if no such byte came within the count. */
void *memccpy(void *__restrict, const void *__restrict, int, size_t);
void *memmem(const void *, size_t, const void *, size_t);
size_t strnlen(const char *, size_t);
char *strcpy(char *__restrict, const char *__restrict);
char *strncpy(char *__restrict, const char *__restrict, size_t);
char *strcat(char *__restrict, const char *__restrict);
char *strncat(char *__restrict, const char *__restrict, size_t);
/* strlcpy and strlcat return the length they tried to make, so a result not below the size means
   truncation: strlcpy of "hello" into 4 bytes leaves "hel" and returns 5. */
size_t strlcpy(char *__restrict, const char *__restrict, size_t);
size_t strlcat(char *__restrict, const char *__restrict, size_t);
char *strdup(const char *);
char *strndup(const char *, size_t);
int strcmp(const char *, const char *);
int strncmp(const char *, const char *, size_t);
char *strchr(const char *, int);
char *strrchr(const char *, int);
char *strstr(const char *, const char *);
size_t strspn(const char *, const char *);
size_t strcspn(const char *, const char *);
char *strpbrk(const char *, const char *);
char *strsep(char **__restrict, const char *__restrict);
/* strtok keeps its place between calls in hidden state; strtok_r keeps it in its third argument
   instead. */
char *strtok(char *__restrict, const char *__restrict);
char *strtok_r(char *__restrict, const char *__restrict, char **__restrict);
char *stpcpy(char *__restrict, const char *__restrict);
char *stpncpy(char *__restrict, const char *__restrict, size_t);
char *strcasestr(const char *, const char *);
/* version order: "a9" < "a10", "1.09" < "1.1" */
int strverscmp(const char *, const char *);

/* error messages */
char *strerror(int);
char *strsignal(int);

__TERN_END
#endif
