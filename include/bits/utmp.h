/* bits/utmp.h: the login record that <utmp.h> and <utmpx.h> both name, in
   the 384-byte layout this target's login programs read and write. */
#ifndef _BITS_UTMP_H
#define _BITS_UTMP_H
#include <bits/abi.h>
#include <bits/time.h>
#include <paths.h>

#define __UT_LINESIZE 32
#define __UT_NAMESIZE 32
#define __UT_HOSTSIZE 256

/* what a record says */
#define EMPTY 0
#define RUN_LVL 1
#define BOOT_TIME 2
#define NEW_TIME 3
#define OLD_TIME 4
#define INIT_PROCESS 5
#define LOGIN_PROCESS 6
#define USER_PROCESS 7
#define DEAD_PROCESS 8
#define ACCOUNTING 9

/* The fields of the record; each header names the record and the type of
   ut_exit, how the process of a record ended: { short e_termination;
   short e_exit; }. */
#define __TERN_UTMP_FIELDS(__exit) \
    short ut_type; \
    pid_t ut_pid; \
    char ut_line[__UT_LINESIZE];      /* the terminal, without "/dev/" */ \
    char ut_id[4];                    /* the terminal's suffix or the inittab id */ \
    char ut_user[__UT_NAMESIZE]; \
    char ut_host[__UT_HOSTSIZE];      /* the remote host of a network login */ \
    struct __exit ut_exit;            /* of a DEAD_PROCESS */ \
    long ut_session; \
    struct timeval ut_tv; \
    int ut_addr_v6[4];                /* the remote address; IPv4 in the first word */ \
    char __ut_reserved[20];

#endif
