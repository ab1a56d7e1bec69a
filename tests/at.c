/* The *at calls over a file tree of the test's own: every call relative to
   a directory descriptor (and not to the working directory), with
   AT_FDCWD, with an absolute path, and with the flags each one takes. */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

/* Descriptor of at.tmp. Every helper resolves names against it, so the test functions run only
   between main's open and the close in removing. */
static int dfd;

/* 0 stands for no such name, since every real file has type bits; the absence checks rely on this. */
static mode_t mode_of(const char *name, int flags)
{
    struct stat st;
    if (fstatat(dfd, name, &st, flags) != 0)
        return 0;
    return st.st_mode;
}

static void making(void)
{
    struct stat st;
    char buf[16];
    int fd;
    CHECK_INT("mkdirat", mkdirat(dfd, "d", 0750), 0);
    /* With main's umask of 022, 0750 keeps every bit, so the mode compares exactly. */
    CHECK_INT("a directory with its mode", mode_of("d", 0), S_IFDIR | 0750);
    errno = 0;
    CHECK("mkdirat of an existing name", mkdirat(dfd, "d", 0700) == -1 && errno == EEXIST);
    fd = openat(dfd, "f", O_WRONLY | O_CREAT | O_EXCL, 0640);
    CHECK("openat creates", fd >= 0);
    CHECK_INT("write", write(fd, "hello", 5), 5);
    close(fd);
    CHECK_INT("the file is in the directory", mode_of("f", 0), S_IFREG | 0640);
    errno = 0;
    /* The working directory holds at.tmp, not f, so ENOENT here shows openat resolved "f" against
       dfd. */
    CHECK("not in the working directory", fstatat(AT_FDCWD, "f", &st, 0) == -1 && errno == ENOENT);
    errno = 0;
    CHECK("O_EXCL", openat(dfd, "f", O_WRONLY | O_CREAT | O_EXCL, 0640) == -1 && errno == EEXIST);
    /* The same file reached from the working directory: its 5 bytes of "hello". */
    fd = openat(AT_FDCWD, "at.tmp/f", O_RDONLY);
    CHECK("AT_FDCWD: from the working directory", fd >= 0 && read(fd, buf, sizeof buf) == 5);
    close(fd);
    fd = openat(dfd, "/dev/null", O_RDONLY);
    CHECK("an absolute path ignores the descriptor", fd >= 0 && read(fd, buf, sizeof buf) == 0);
    close(fd);
    fd = openat(dfd, "f", O_RDONLY);
    errno = 0;
    CHECK("a file's descriptor is no directory", openat(fd, "x", O_RDONLY) == -1 && errno == ENOTDIR);
    close(fd);
    errno = 0;
    /* fd was closed just above, so the same number is now invalid. Yet an absolute path never uses
       the descriptor and still opens. */
    CHECK("a closed descriptor", openat(fd, "x", O_RDONLY) == -1 && errno == EBADF);
    CHECK_INT("but an absolute path needs none", close(openat(fd, "/dev/null", O_RDONLY)), 0);

    CHECK_INT("mknodat: a FIFO", mknodat(dfd, "fifo", S_IFIFO | 0600, 0), 0);
    CHECK_INT("its type", mode_of("fifo", 0), S_IFIFO | 0600);
    /* The comma expression fills st, then reads the size: 5, from "hello". */
    CHECK_INT("fstatat: the size", (fstatat(dfd, "f", &st, 0), (int)st.st_size), 5);
}

static void links(void)
{
    struct stat st;
    char buf[16];
    CHECK_INT("symlinkat", symlinkat("f", dfd, "l"), 0);
    /* Filling with 'x' lets buf[1] show that only the 1-byte target was written, with no
       terminator. */
    memset(buf, 'x', sizeof buf);
    CHECK_INT("readlinkat", readlinkat(dfd, "l", buf, sizeof buf), 1);
    CHECK("the target, with no NUL added", buf[0] == 'f' && buf[1] == 'x');
    errno = 0;
    CHECK("readlinkat of a file", readlinkat(dfd, "f", buf, sizeof buf) == -1 && errno == EINVAL);
    CHECK_INT("fstatat follows the link", mode_of("l", 0), S_IFREG | 0640);
    /* A symlink's own mode reads 0777 whatever the umask. */
    CHECK_INT("AT_SYMLINK_NOFOLLOW: the link itself", mode_of("l", AT_SYMLINK_NOFOLLOW), S_IFLNK | 0777);
    errno = 0;
    /* 0x1 is not among fstatat's flags, so it is refused. */
    CHECK("fstatat: an unknown flag", fstatat(dfd, "f", &st, 0x1) == -1 && errno == EINVAL);

    CHECK_INT("linkat", linkat(dfd, "f", dfd, "d/hard", 0), 0);
    /* Two names, f and d/hard. */
    CHECK_INT("a second name", (fstatat(dfd, "f", &st, 0), (int)st.st_nlink), 2);
    /* Without AT_SYMLINK_FOLLOW the new name l2 is a hard link to the symlink l, not to f, so f's
       count stays 2. */
    CHECK_INT("linkat of the link: the link itself", linkat(dfd, "l", dfd, "l2", 0), 0);
    CHECK_INT("a link", mode_of("l2", AT_SYMLINK_NOFOLLOW), S_IFLNK | 0777);
    CHECK_INT("AT_SYMLINK_FOLLOW: its target", linkat(dfd, "l", AT_FDCWD, "at.tmp/d/hard2", AT_SYMLINK_FOLLOW), 0);
    CHECK_INT("a regular file", mode_of("d/hard2", AT_SYMLINK_NOFOLLOW), S_IFREG | 0640);
    /* f, d/hard and d/hard2: three names. */
    CHECK_INT("a third name", (fstatat(dfd, "f", &st, 0), (int)st.st_nlink), 3);

    /* After the move, d/hard2 is gone and mode_of gives 0 for it; f keeps three names, now f,
       d/hard and moved. */
    CHECK_INT("renameat", renameat(dfd, "d/hard2", AT_FDCWD, "at.tmp/moved"), 0);
    CHECK("the new name", mode_of("moved", 0) == (S_IFREG | 0640) && mode_of("d/hard2", 0) == 0);
    errno = 0;
    CHECK("renameat of a missing name", renameat(dfd, "missing", dfd, "x") == -1 && errno == ENOENT);
}

static void access_and_owner(void)
{
    struct stat st;
    CHECK_INT("faccessat", faccessat(dfd, "f", R_OK | W_OK, 0), 0);
    CHECK_INT("AT_EACCESS", faccessat(dfd, "f", R_OK | W_OK, AT_EACCESS), 0);
    /* no execute bit at all: refused even to the superuser */
    errno = 0;
    /* f is 0640 at this point. */
    CHECK("X_OK on a file no one may run", faccessat(dfd, "f", X_OK, 0) == -1 && errno == EACCES);
    errno = 0;
    CHECK("and with AT_EACCESS", faccessat(dfd, "f", X_OK, AT_EACCESS) == -1 && errno == EACCES);
    errno = 0;
    CHECK("a missing name", faccessat(dfd, "missing", F_OK, 0) == -1 && errno == ENOENT);
    /* The comma expression makes "dangling", pointing at a name that does not exist. With
       NOFOLLOW, F_OK asks only about the link; removing deletes it. */
    CHECK_INT("AT_SYMLINK_NOFOLLOW: a dangling link exists",
              (symlinkat("missing", dfd, "dangling"), faccessat(dfd, "dangling", F_OK, AT_SYMLINK_NOFOLLOW)), 0);
    errno = 0;
    CHECK("an unknown flag", faccessat(dfd, "f", F_OK, 0x1) == -1 && errno == EINVAL);

    CHECK_INT("fchmodat", fchmodat(dfd, "f", 0604, 0), 0);
    CHECK_INT("the mode", mode_of("f", 0), S_IFREG | 0604);
    CHECK_INT("through the link", fchmodat(dfd, "l", 0600, 0), 0);
    CHECK_INT("changes the target", mode_of("f", 0), S_IFREG | 0600);
    errno = 0;
    /* On Linux a symlink's own mode cannot be changed, so the call fails and f stays 0600. */
    CHECK("AT_SYMLINK_NOFOLLOW on a link", fchmodat(dfd, "l", 0644, AT_SYMLINK_NOFOLLOW) == -1 && errno == EOPNOTSUPP);
    CHECK_INT("leaves the target alone", mode_of("f", 0), S_IFREG | 0600);
    CHECK_INT("AT_SYMLINK_NOFOLLOW on a file", fchmodat(dfd, "f", 0640, AT_SYMLINK_NOFOLLOW), 0);
    CHECK_INT("changes it", mode_of("f", 0), S_IFREG | 0640);
    errno = 0;
    CHECK("AT_SYMLINK_NOFOLLOW on a missing name",
          fchmodat(dfd, "missing", 0640, AT_SYMLINK_NOFOLLOW) == -1 && errno == ENOENT);
    errno = 0;
    /* AT_REMOVEDIR is a valid flag for unlinkat only; fchmodat refuses it. */
    CHECK("an unknown flag", fchmodat(dfd, "f", 0600, AT_REMOVEDIR) == -1 && errno == EINVAL);
    CHECK_INT("left as it was", mode_of("f", 0), S_IFREG | 0640);

    CHECK_INT("fchownat to the owner it has", fchownat(dfd, "f", getuid(), getgid(), 0), 0);
    /* -1 for both ids changes neither owner, and NOFOLLOW applies the call to l itself. */
    CHECK_INT("-1 keeps both", fchownat(dfd, "l", (uid_t)-1, (gid_t)-1, AT_SYMLINK_NOFOLLOW), 0);
    CHECK("the owner", fstatat(dfd, "f", &st, 0) == 0 && st.st_uid == getuid() && st.st_gid == getgid());
    errno = 0;
    CHECK("fchownat: an unknown flag", fchownat(dfd, "f", getuid(), getgid(), 0x1) == -1 && errno == EINVAL);
}

static void timestamps(void)
{
    struct stat st, link_st;
    /* set gives an access time of 100 s and 5 ns, and UTIME_OMIT leaves the modification time
       alone. In now, both times take UTIME_NOW and tv_sec is ignored. */
    struct timespec set[2] = { { 100, 5 }, { 200, UTIME_OMIT } }, now[2] = { { 0, UTIME_NOW }, { 0, UTIME_NOW } };
    time_t before;
    int fd;
    fstatat(dfd, "f", &st, 0);
    CHECK_INT("utimensat", utimensat(dfd, "f", set, 0), 0);
    /* link_st holds f's times after the call here; st holds them from before. */
    fstatat(dfd, "f", &link_st, 0);
    CHECK("the access time, to the nanosecond", link_st.st_atime == 100 && link_st.st_atim.tv_nsec == 5);
    CHECK("UTIME_OMIT keeps the modification time",
          link_st.st_mtime == st.st_mtime && link_st.st_mtim.tv_nsec == st.st_mtim.tv_nsec);
    /* Second pass: the access time is omitted, and the modification time becomes 300 s on the link
       itself. */
    set[0].tv_nsec = UTIME_OMIT;
    set[1].tv_sec = 300;
    set[1].tv_nsec = 0;
    CHECK_INT("AT_SYMLINK_NOFOLLOW: the link's own times", utimensat(dfd, "l", set, AT_SYMLINK_NOFOLLOW), 0);
    fstatat(dfd, "l", &link_st, AT_SYMLINK_NOFOLLOW);
    fstatat(dfd, "f", &st, 0);
    CHECK("the link changed, not the file", link_st.st_mtime == 300 && st.st_mtime != 300);
    before = time(0);
    CHECK_INT("UTIME_NOW", utimensat(dfd, "f", now, 0), 0);
    fstatat(dfd, "f", &st, 0);
    CHECK("both times now", st.st_atime >= before && st.st_mtime >= before && st.st_atime <= time(0));
    /* 1000000000 lies past 999999999 and is neither UTIME_NOW nor UTIME_OMIT, so EINVAL. */
    set[0].tv_nsec = 1000000000;
    errno = 0;
    CHECK("a nanosecond count out of range", utimensat(dfd, "f", set, 0) == -1 && errno == EINVAL);

    fd = openat(dfd, "f", O_RDONLY);
    set[0].tv_sec = 400;
    set[0].tv_nsec = 7;
    set[1].tv_sec = 500;
    set[1].tv_nsec = 9;
    CHECK_INT("futimens", futimens(fd, set), 0);
    fstatat(dfd, "f", &st, 0);
    CHECK("both times set", st.st_atime == 400 && st.st_atim.tv_nsec == 7 && st.st_mtime == 500 && st.st_mtim.tv_nsec == 9);
    CHECK_INT("futimens with null: now", futimens(fd, 0), 0);
    fstatat(dfd, "f", &st, 0);
    /* before still comes from the UTIME_NOW check, so this is a lower bound only. */
    CHECK("both times now", st.st_atime >= before && st.st_mtime >= before);
    close(fd);
    errno = 0;
    /* fd was closed two lines up. */
    CHECK("futimens of a closed descriptor", futimens(fd, set) == -1 && errno == EBADF);
}

static void removing(void)
{
    errno = 0;
    /* Without AT_REMOVEDIR, a directory name fails with EISDIR. */
    CHECK("unlinkat of a directory", unlinkat(dfd, "d", 0) == -1 && errno == EISDIR);
    errno = 0;
    /* d still holds hard. */
    CHECK("AT_REMOVEDIR on a full one", unlinkat(dfd, "d", AT_REMOVEDIR) == -1 && errno == ENOTEMPTY);
    errno = 0;
    CHECK("AT_REMOVEDIR on a file", unlinkat(dfd, "f", AT_REMOVEDIR) == -1 && errno == ENOTDIR);
    errno = 0;
    CHECK("an unknown flag", unlinkat(dfd, "f", 0x1) == -1 && errno == EINVAL);
    /* hard goes first so that d is empty for AT_REMOVEDIR. */
    CHECK_INT("unlinkat", unlinkat(dfd, "d/hard", 0), 0);
    CHECK_INT("AT_REMOVEDIR", unlinkat(dfd, "d", AT_REMOVEDIR), 0);
    CHECK_INT("gone", mode_of("d", AT_SYMLINK_NOFOLLOW), 0);
    CHECK_INT("a link goes, not its target", unlinkat(dfd, "l", 0), 0);
    CHECK_INT("the target stays", mode_of("f", 0), S_IFREG | 0640);
    /* Unchecked cleanup of the remaining names, so that at.tmp ends empty once f goes below. */
    unlinkat(dfd, "l2", 0);
    unlinkat(dfd, "dangling", 0);
    unlinkat(dfd, "fifo", 0);
    unlinkat(dfd, "moved", 0);
    CHECK_INT("AT_FDCWD", unlinkat(AT_FDCWD, "at.tmp/f", 0), 0);
    /* dfd closes before at.tmp is removed, and no helper may run after this. */
    close(dfd);
    CHECK_INT("the tree is gone", unlinkat(AT_FDCWD, "at.tmp", AT_REMOVEDIR), 0);
}

int main(void)
{
    /* Makes every requested mode (0750, 0640, 0600) appear exactly as asked. */
    umask(022);
    mkdir("at.tmp", 0700);
    dfd = open("at.tmp", O_RDONLY | O_DIRECTORY);
    CHECK("the tree's descriptor", dfd >= 0);
    /* The order is required: each step uses names the earlier ones made (d, f, l, d/hard, fifo),
       and removing deletes them all. */
    making();
    links();
    access_and_owner();
    timestamps();
    removing();
    return check_done("at");
}
