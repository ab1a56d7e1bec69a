/* grp.h: the group database, read from /etc/group on every call, and the
   supplementary groups. */
#ifndef _GRP_H
#define _GRP_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <stdio.h>

struct group {
    char *gr_name;
    char *gr_passwd;
    gid_t gr_gid;
    char **gr_mem;              /* the members' names, ended by a null */
};

__TERN_BEGIN
struct group *getgrnam(const char *);
struct group *getgrgid(gid_t);
int getgrnam_r(const char *, struct group *, char *, size_t, struct group **);
int getgrgid_r(gid_t, struct group *, char *, size_t, struct group **);
struct group *getgrent(void);
void setgrent(void);
void endgrent(void);
struct group *fgetgrent(FILE *);
int getgrouplist(const char *, gid_t, gid_t *, int *);
int initgroups(const char *, gid_t);
int setgroups(size_t, const gid_t *);
__TERN_END
#endif
