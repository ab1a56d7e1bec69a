/* getopt.h: long options beside getopt's single-character ones. They share
   optind, optarg, optopt and opterr, and getopt's rules: nothing is printed
   and the arguments are never reordered. */
#ifndef _GETOPT_H
#define _GETOPT_H
#include <bits/cdecl.h>
#include <unistd.h>

#define no_argument 0
#define required_argument 1
#define optional_argument 2

struct option {
    const char *name;
    int has_arg;
    int *flag;  /* null: the option's result is val; else *flag = val, result 0 */
    int val;
};

__TERN_BEGIN
int getopt_long(int, char *const [], const char *, const struct option *, int *);
int getopt_long_only(int, char *const [], const char *, const struct option *, int *);
__TERN_END
#endif
