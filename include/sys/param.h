/* sys/param.h: a few system parameters and helper macros. */
#ifndef _SYS_PARAM_H
#define _SYS_PARAM_H
#include <limits.h>
#include <sys/types.h>
#define MAXPATHLEN PATH_MAX
#define MAXHOSTNAMELEN 64
#define NOFILE 256
#define NGROUPS NGROUPS_MAX
#define NBBY 8
#ifndef MIN
/* MIN and MAX evaluate the argument they pick twice, so an argument with side effects runs twice. */
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#endif
#ifndef MAX
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#endif
/* Both macros round the quotient up, so howmany(10, 4) is (10 + 3) / 4 = 3 and roundup(10, 4) is 3
   * 4 = 12. */
#define howmany(x, y) (((x) + ((y) - 1)) / (y))
#define roundup(x, y) (howmany(x, y) * (y))
#endif
