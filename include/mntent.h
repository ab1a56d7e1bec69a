/* mntent.h: mount tables (/proc/mounts, /etc/fstab) line by line. */
#ifndef _MNTENT_H
#define _MNTENT_H
#include <bits/cdecl.h>
#include <stdio.h>

#define MOUNTED "/etc/mtab"
#define MNTTAB "/etc/fstab"
#define MNTTYPE_IGNORE "ignore"
#define MNTTYPE_NFS "nfs"
#define MNTTYPE_SWAP "swap"
#define MNTOPT_DEFAULTS "defaults"
#define MNTOPT_RO "ro"
#define MNTOPT_RW "rw"
#define MNTOPT_SUID "suid"
#define MNTOPT_NOSUID "nosuid"
#define MNTOPT_NOAUTO "noauto"

/* One line of a table: the device, the mount point, the type, the comma-separated options, the
   dump frequency and the fsck pass. */
struct mntent {
    char *mnt_fsname;
    char *mnt_dir;
    char *mnt_type;
    char *mnt_opts;
    int mnt_freq;
    int mnt_passno;
};

__TERN_BEGIN
FILE *setmntent(const char *, const char *);
struct mntent *getmntent(FILE *);
/* The strings go into the caller's buffer of the given size, where getmntent uses storage of its
   own. */
struct mntent *getmntent_r(FILE *, struct mntent *__restrict, char *__restrict, int);
int endmntent(FILE *);
/* A pointer to the option within mnt_opts, or null. */
char *hasmntopt(const struct mntent *, const char *);
__TERN_END
#endif
