/* pwd.h: the user database, read from /etc/passwd on every call. */
#ifndef _PWD_H
#define _PWD_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <stdio.h>

/* The seven fields of one /etc/passwd line, in the order they appear there. */
struct passwd {
    char *pw_name;
    char *pw_passwd;
    uid_t pw_uid;
    gid_t pw_gid;
    char *pw_gecos;
    char *pw_dir;
    char *pw_shell;
};

__TERN_BEGIN
struct passwd *getpwnam(const char *);
struct passwd *getpwuid(uid_t);
/* These fill the caller's record with strings in the caller's buffer, set the last argument to
   null when nothing is found, and return 0 or an error number. */
int getpwnam_r(const char *, struct passwd *, char *, size_t, struct passwd **);
int getpwuid_r(uid_t, struct passwd *, char *, size_t, struct passwd **);
struct passwd *getpwent(void);
void setpwent(void);
void endpwent(void);
struct passwd *fgetpwent(FILE *);
__TERN_END
#endif
