/* utmp.h: the records of who is logged in (/var/run/utmp) and of every
   login and logout (/var/log/wtmp). */
#ifndef _UTMP_H
#define _UTMP_H
#include <bits/cdecl.h>
#include <bits/utmp.h>

#define UT_LINESIZE __UT_LINESIZE
#define UT_NAMESIZE __UT_NAMESIZE
#define UT_HOSTSIZE __UT_HOSTSIZE
#define UTMP_FILE _PATH_UTMP
#define UTMP_FILENAME _PATH_UTMP
#define WTMP_FILE _PATH_WTMP
#define WTMP_FILENAME _PATH_WTMP

struct exit_status {
    short e_termination;
    short e_exit;
};
struct utmp {
    __TERN_UTMP_FIELDS(exit_status)
};
/* The last login of each user, in the file _PATH_LASTLOG at the offset
   user number times the record's 292 bytes. */
struct lastlog {
    int ll_time;                      /* seconds since 1970, 32 bits */
    char ll_line[UT_LINESIZE];
    char ll_host[UT_HOSTSIZE];
};

/* the older names of fields */
#define ut_name ut_user
#define ut_time ut_tv.tv_sec
#define ut_xtime ut_tv.tv_sec
#define ut_addr ut_addr_v6[0]

__TERN_BEGIN
void setutent(void);
struct utmp *getutent(void);
struct utmp *getutid(const struct utmp *);
struct utmp *getutline(const struct utmp *);
struct utmp *pututline(const struct utmp *);
void endutent(void);
int utmpname(const char *);
int getutent_r(struct utmp *, struct utmp **);
int getutid_r(const struct utmp *, struct utmp *, struct utmp **);
int getutline_r(const struct utmp *, struct utmp *, struct utmp **);
void updwtmp(const char *, const struct utmp *);
void logwtmp(const char *, const char *, const char *);
/* as in <pty.h> */
int login_tty(int);
__TERN_END
#endif
