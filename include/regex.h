/* regex.h: basic and extended regular expressions, matched by the longest of
   the leftmost matches. */
#ifndef _REGEX_H
#define _REGEX_H
#include <bits/abi.h>
#include <bits/cdecl.h>

/* A compiled expression: re_nsub is the number of parenthesised
   subexpressions; the rest belongs to the library. */
typedef struct {
    size_t re_nsub;
    void *__re_program;
} regex_t;

typedef int regoff_t;

/* Byte offsets of a match: the first byte and the byte after the last; -1
   in both for a subexpression that took no part in the match. */
typedef struct {
    regoff_t rm_so;
    regoff_t rm_eo;
} regmatch_t;

/* regcomp's flags */
#define REG_EXTENDED 1
#define REG_ICASE 2
#define REG_NEWLINE 4
#define REG_NOSUB 8

/* regexec's flags */
#define REG_NOTBOL 1
#define REG_NOTEOL 2

/* results */
#define REG_NOMATCH 1
#define REG_BADPAT 2
#define REG_ECOLLATE 3
#define REG_ECTYPE 4
#define REG_EESCAPE 5
#define REG_ESUBREG 6
#define REG_EBRACK 7
#define REG_EPAREN 8
#define REG_EBRACE 9
#define REG_BADBR 10
#define REG_ERANGE 11
#define REG_ESPACE 12
#define REG_BADRPT 13

__TERN_BEGIN
int regcomp(regex_t *__restrict, const char *__restrict, int);
int regexec(const regex_t *__restrict, const char *__restrict, size_t, regmatch_t *__restrict, int);
size_t regerror(int, const regex_t *__restrict, char *__restrict, size_t);
void regfree(regex_t *);
__TERN_END
#endif
