/* utmpx.h: the login records under their portable names; the same record
   and the same functions as <utmp.h>. */
#ifndef _UTMPX_H
#define _UTMPX_H
#include <bits/cdecl.h>
#include <bits/utmp.h>

#define UTMPX_FILE _PATH_UTMP
#define WTMPX_FILE _PATH_WTMP

struct __exit_status {
    short e_termination;
    short e_exit;
};
struct utmpx {
    __TERN_UTMP_FIELDS(__exit_status)
};

__TERN_BEGIN
void setutxent(void);
struct utmpx *getutxent(void);
struct utmpx *getutxid(const struct utmpx *);
struct utmpx *getutxline(const struct utmpx *);
struct utmpx *pututxline(const struct utmpx *);
void endutxent(void);
int utmpxname(const char *);
void updwtmpx(const char *, const struct utmpx *);
__TERN_END
#endif
