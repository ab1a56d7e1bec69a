/* Files and the facts of file systems, in a directory of the test's own:
   creat, remove, truncate, named pipes, preallocation and read-ahead, the
   portable file-system statistics, the limits of a file, the configuration
   strings, the time members of struct stat, extended attributes and the
   large-file names. */
#define _LARGEFILE64_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include "check.h"

/* The kernel's stat64 record keeps each time as seconds, then nanoseconds. */
typedef char times_at_64[__builtin_offsetof(struct stat, st_atim) == 64 ? 1 : -1];
/* Each typedef here is a compile-time check: a false condition gives an array of size -1, which
   does not compile, so a layout that differs from these offsets stops the build instead of failing
   at run time. */
typedef char times_in_pairs[__builtin_offsetof(struct stat, st_ctim) == 80 ? 1 : -1];
typedef char ino_after_them[__builtin_offsetof(struct stat, st_ino) == 88 ? 1 : -1];
/* The block and file counts of the file-system statistics must be 64 bits wide, the same as their
   large-file counterparts checked in large_file_names. */
typedef char counts_of_64_bits[sizeof(fsblkcnt_t) == 8 && sizeof(fsfilcnt_t) == 8 ? 1 : -1];

/* Every mount flag that statvfs may report in f_flag; file_systems fails if any bit outside this
   mask is set. */
static const unsigned long st_flags =
    ST_RDONLY | ST_NOSUID | ST_NODEV | ST_NOEXEC | ST_SYNCHRONOUS | ST_MANDLOCK | ST_NOATIME |
    ST_NODIRATIME | ST_RELATIME | ST_NOSYMFOLLOW;

/* A failed stat gives -1, which never equals a size the checks expect, so a missing file shows up
   as a failed check. */
static off_t size_of(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 ? st.st_size : -1;
}

static void creating(void)
{
    struct stat st;
    char byte;
    /* With the umask of 022 set in main, 0640 has no bits to lose, so the file's mode is exactly
       0640. */
    int fd = creat("f", 0640);
    CHECK("creat", fd >= 0);
    CHECK_INT("writes", write(fd, "hello", 5), 5);
    errno = 0;
    /* creat opens for writing only, so a read on the same descriptor must fail with EBADF rather
       than return data. */
    CHECK("but does not read", read(fd, &byte, 1) == -1 && errno == EBADF);
    CHECK_INT("write-only", fcntl(fd, F_GETFL) & O_ACCMODE, O_WRONLY);
    CHECK("a regular file with the mode", fstat(fd, &st) == 0 && st.st_mode == (S_IFREG | 0640));
    close(fd);
    /* Opening an existing name with creat truncates it; the mode argument applies only when a file
       is created, so the 0600 here is ignored. */
    fd = creat("f", 0600);
    CHECK("creat of an existing file", fd >= 0);
    CHECK_INT("empties it", (int)size_of("f"), 0);
    /* The mode from the first creat, 0640, must survive the second creat's 0600. */
    CHECK("and keeps its mode", stat("f", &st) == 0 && (st.st_mode & 0777) == 0640);
    close(fd);
    errno = 0;
    /* No directory named missing exists in the test's directory, so the path cannot be resolved. */
    CHECK("in a missing directory", creat("missing/f", 0600) == -1 && errno == ENOENT);
}

static void removing(void)
{
    struct stat st;
    close(creat("gone", 0600));
    CHECK_INT("remove a file", remove("gone"), 0);
    CHECK("it is gone", stat("gone", &st) == -1 && errno == ENOENT);
    mkdir("dir", 0700);
    /* The link points at the directory; remove must take the link itself and not act on its
       target. */
    symlink("dir", "link");
    CHECK_INT("remove a link to a directory", remove("link"), 0);
    /* lstat is used for the link so that a dangling or present link is seen as itself; stat on dir
       then shows the target is untouched. */
    CHECK("removes the link", lstat("link", &st) == -1 && stat("dir", &st) == 0 && S_ISDIR(st.st_mode));
    close(creat("dir/inside", 0600));
    errno = 0;
    /* Both ENOTEMPTY and EEXIST are allowed for a directory that still holds entries, so either is
       accepted. */
    CHECK("a directory that is not empty", remove("dir") == -1 && (errno == ENOTEMPTY || errno == EEXIST));
    CHECK_INT("its file", remove("dir/inside"), 0);
    /* errno is set beforehand to a value no call here produces, so the check after a successful
       remove shows it was left alone. */
    errno = EDOM;
    CHECK_INT("an empty directory", remove("dir"), 0);
    CHECK_INT("leaves errno", errno, EDOM);
    CHECK("it is gone", stat("dir", &st) == -1 && errno == ENOENT);
    errno = 0;
    CHECK("a missing name", remove("dir") == -1 && errno == ENOENT);
}

static void pipes(void)
{
    struct stat st;
    int dfd, in, out;
    char buf[4];
    CHECK_INT("mkfifo", mkfifo("p", 0660), 0);
    /* The umask of 022 takes the group write bit from 0660, leaving 0640. */
    CHECK("a FIFO with its mode, less the mask",
          lstat("p", &st) == 0 && S_ISFIFO(st.st_mode) && (st.st_mode & 07777) == 0640);
    errno = 0;
    CHECK("an existing name", mkfifo("p", 0600) == -1 && errno == EEXIST);
    in = open("p", O_RDONLY | O_NONBLOCK);
    /* The read end was opened first with O_NONBLOCK, so it did not wait for a writer; because a
       reader now exists, this blocking open for writing returns at once. */
    out = open("p", O_WRONLY);
    CHECK("both ends open", in >= 0 && out >= 0);
    /* Asking for 4 bytes when only 3 were written shows the read returns the short count of what
       the pipe holds. */
    CHECK("bytes pass through it", write(out, "abc", 3) == 3 && read(in, buf, 4) == 3 && memcmp(buf, "abc", 3) == 0);
    CHECK_INT("the size of an atomic write", fpathconf(out, _PC_PIPE_BUF), PIPE_BUF);
    CHECK_INT("by its name too", pathconf("p", _PC_PIPE_BUF), PIPE_BUF);
    close(in);
    close(out);
    mkdir("d", 0700);
    dfd = open("d", O_RDONLY | O_DIRECTORY);
    CHECK_INT("mkfifoat", mkfifoat(dfd, "q", 0600), 0);
    /* The name is resolved against dfd, not the working directory, so q exists inside d and lstat
       of q in the current directory fails. */
    CHECK("in the directory", fstatat(dfd, "q", &st, 0) == 0 && S_ISFIFO(st.st_mode) && lstat("q", &st) == -1);
    CHECK_INT("mkfifoat with AT_FDCWD", mkfifoat(AT_FDCWD, "d/r", 0600), 0);
    CHECK("where the path says", lstat("d/r", &st) == 0 && S_ISFIFO(st.st_mode));
    errno = 0;
    /* Descriptor 99 is taken to be unopened in this process; the same value is used for a closed
       descriptor throughout the file. */
    CHECK("a closed directory descriptor", mkfifoat(99, "s", 0600) == -1 && errno == EBADF);
    close(dfd);
    /* The FIFOs are removed before d, since remove of a directory that still holds entries fails. */
    remove("d/q");
    remove("d/r");
    remove("d");
}

static void preallocating(void)
{
    struct stat st;
    int fd = open("big", O_RDWR | O_CREAT | O_TRUNC, 0600), ro, p[2];
    /* posix_fallocate returns its error number instead of setting errno, so errno is set to EDOM
       here and checked later to show no call touched it. */
    errno = EDOM;
    CHECK_INT("posix_fallocate", posix_fallocate(fd, 0, 10000), 0);
    /* st_blocks counts 512-byte units, so 10000 bytes need at least 20 of them, 10240 bytes. */
    CHECK("the file grows, with its blocks", fstat(fd, &st) == 0 && st.st_size == 10000 && st.st_blocks * 512 >= 10000);
    CHECK_INT("past the end", posix_fallocate(fd, 20000, 100), 0);
    /* Allocating 100 bytes from offset 20000 extends the file to 20000 + 100 = 20100. */
    CHECK_INT("to the end of that range", (int)size_of("big"), 20100);
    CHECK_INT("inside: never shrinks", posix_fallocate(fd, 0, 10), 0);
    CHECK_INT("the size stays", (int)size_of("big"), 20100);
    /* 0x100000000 is 4 GiB, so one byte there makes the size 0x100000001, which only fits if
       offsets are passed as 64 bits end to end. */
    CHECK_INT("a 64-bit offset", posix_fallocate(fd, 0x100000000LL, 1), 0);
    CHECK("reaches past 4 GiB", size_of("big") == 0x100000001LL);
    CHECK_INT("errno is left alone", errno, EDOM);
    /* A zero, negative length or a negative offset is rejected with EINVAL as a return value, not
       through errno. */
    CHECK_INT("a length of 0", posix_fallocate(fd, 0, 0), EINVAL);
    CHECK_INT("a negative length", posix_fallocate(fd, 0, -1), EINVAL);
    CHECK_INT("a negative offset", posix_fallocate(fd, -1, 1), EINVAL);
    CHECK_INT("a closed descriptor", posix_fallocate(99, 0, 1), EBADF);
    ro = open("big", O_RDONLY);
    CHECK_INT("a descriptor not open for writing", posix_fallocate(ro, 0, 1), EBADF);
    pipe(p);
    CHECK_INT("a pipe", posix_fallocate(p[1], 0, 1), ESPIPE);
    CHECK_INT("errno is still untouched", errno, EDOM);
    /* FALLOC_FL_KEEP_SIZE reserves blocks past the end without changing the file's size. */
    CHECK_INT("fallocate keeping the size", fallocate(fd, FALLOC_FL_KEEP_SIZE, 0x100000001LL, 4096), 0);
    CHECK("the size stays", size_of("big") == 0x100000001LL);
    errno = 0;
    /* Unlike posix_fallocate, fallocate reports failure as -1 with errno set; a length of 0 gives
       EINVAL. */
    CHECK("fallocate's own errors", fallocate(fd, 0, 0, 0) == -1 && errno == EINVAL);
    /* readahead returns 0 on success; the descriptor is the read-only one, since it only fills the
       page cache. */
    CHECK_INT("readahead", (int)readahead(ro, 0, 4096), 0);
    CHECK_INT("readahead past 4 GiB", (int)readahead(ro, 0x100000000LL, 4096), 0);
    errno = 0;
    /* A pipe has no page cache to fill, so readahead refuses it with EINVAL. */
    CHECK("readahead of a pipe", readahead(p[0], 0, 1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("readahead of a closed descriptor", readahead(99, 0, 1) == -1 && errno == EBADF);
    close(p[0]);
    close(p[1]);
    close(ro);
    close(fd);
    remove("big");
}

static void file_systems(void)
{
    struct statvfs v, w;
    struct statfs fs;
    int fd = open(".", O_RDONLY | O_DIRECTORY);
    CHECK_INT("statvfs", statvfs(".", &v), 0);
    CHECK_INT("statfs", statfs(".", &fs), 0);
    /* statvfs and statfs describe the same file system, so their shared sizes must agree;
       f_namemax and f_namelen are the same limit under two names. */
    CHECK("the same sizes", v.f_bsize == fs.f_bsize && v.f_frsize == fs.f_frsize && v.f_blocks == fs.f_blocks &&
                                v.f_files == fs.f_files && v.f_namemax == fs.f_namelen);
    CHECK("free counts in order", v.f_bavail <= v.f_bfree && v.f_bfree <= v.f_blocks && v.f_favail <= v.f_files);
    /* Any bit outside st_flags means f_flag carries something other than the ST_ mount flags. */
    CHECK("flags are mount flags only", (v.f_flag & ~st_flags) == 0);
    CHECK("this directory is writable", (v.f_flag & ST_RDONLY) == 0);
    CHECK_INT("fstatvfs", fstatvfs(fd, &w), 0);
    /* A descriptor for the directory must give the same file system as its path, shown by the same
       identifier and counts. */
    CHECK("the same file system", w.f_fsid == v.f_fsid && w.f_blocks == v.f_blocks && w.f_namemax == v.f_namemax);
    close(fd);
    errno = 0;
    CHECK("statvfs of a missing path", statvfs("missing/x", &v) == -1 && errno == ENOENT);
    errno = 0;
    CHECK("fstatvfs of a closed descriptor", fstatvfs(99, &v) == -1 && errno == EBADF);
}

static void limits_of_files(void)
{
    /* The answers this implementation gives for each name, whatever the file system; -1 stands for
       no limit, which leaves errno unchanged. */
    static const struct { int name; long want; } same[] = {
        { _PC_MAX_CANON, 255 },
        { _PC_MAX_INPUT, 255 },
        { _PC_PATH_MAX, PATH_MAX },
        { _PC_PIPE_BUF, PIPE_BUF },
        { _PC_CHOWN_RESTRICTED, 1 },
        { _PC_NO_TRUNC, 1 },
        { _PC_VDISABLE, 0 },
        { _PC_FILESIZEBITS, 64 },
        { _PC_2_SYMLINKS, 1 },
        { _PC_SYMLINK_MAX, -1 },
        { _PC_SYNC_IO, -1 },
        { _PC_ASYNC_IO, -1 },
        { _PC_PRIO_IO, -1 },
        { _PC_REC_MAX_XFER_SIZE, -1 },
    };
    /* Names just outside the known range, below it and at the extreme negative value, all of which
       must give EINVAL. */
    static const int bad_names[] = { -1, _PC_2_SYMLINKS + 1, INT_MIN };
    struct statfs fs;
    unsigned int i;
    int fd = open(".", O_RDONLY | O_DIRECTORY);
    statfs(".", &fs);
    /* A -1 that means no limit must not set errno, so errno is set to EDOM before the loop and
       checked after it. */
    errno = EDOM;
    for (i = 0; i < COUNT(same); i++) {
        CHECK_INT("pathconf", pathconf(".", same[i].name), same[i].want);
        CHECK_INT("fpathconf", fpathconf(fd, same[i].name), same[i].want);
    }
    CHECK_INT("no limit leaves errno", errno, EDOM);
    /* The longest file name comes from the file system itself, so it must equal what statfs
       reports for the same directory. */
    CHECK_INT("the file system's name length", pathconf(".", _PC_NAME_MAX), (long)fs.f_namelen);
    CHECK_INT("fpathconf too", fpathconf(fd, _PC_NAME_MAX), (long)fs.f_namelen);
    CHECK_INT("its block size as the transfer unit", pathconf(".", _PC_REC_XFER_ALIGN), (long)fs.f_bsize);
    CHECK_INT("and the allocation unit", fpathconf(fd, _PC_ALLOC_SIZE_MIN), (long)fs.f_bsize);
    /* The file-system type picks the case the check names ext4, where the link limit is exact; on
       any other file system only the POSIX minimum is required. */
    if (fs.f_type == 0xef53)
        CHECK_INT("links on ext4", pathconf(".", _PC_LINK_MAX), 65000);
    else
        CHECK("links", pathconf(".", _PC_LINK_MAX) >= _POSIX_LINK_MAX);
    for (i = 0; i < COUNT(bad_names); i++) {
        errno = 0;
        CHECK("an unknown name", pathconf(".", bad_names[i]) == -1 && errno == EINVAL);
        errno = 0;
        CHECK("an unknown name for fpathconf", fpathconf(fd, bad_names[i]) == -1 && errno == EINVAL);
    }
    errno = 0;
    CHECK("a missing file", pathconf("missing/x", _PC_NAME_MAX) == -1 && errno == ENOENT);
    errno = 0;
    /* An empty path names no file, so pathconf fails with ENOENT. */
    CHECK("an empty path", pathconf("", _PC_NAME_MAX) == -1 && errno == ENOENT);
    errno = 0;
    CHECK("a closed descriptor", fpathconf(99, _PC_NAME_MAX) == -1 && errno == EBADF);
    close(fd);
}

/* Every element of the search path is an absolute directory. */
static int absolute_dirs(const char *path)
{
    const char *p;
    /* The first element must start with '/', which also rejects an empty string. */
    if (*path != '/')
        return 0;
    /* Each ':' must be followed by '/', so an empty element fails, as in "/bin::/usr/bin" or a
       trailing ':'; "/bin:/usr/bin" passes. */
    for (p = path; (p = strchr(p, ':')) != 0; p++)
        if (p[1] != '/')
            return 0;
    return 1;
}

static void configuration_strings(void)
{
    char whole[256], cut[8];
    size_t need;
    errno = EDOM;
    /* With no buffer and a length of 0, confstr returns only the size the value needs, its NUL
       included. */
    need = confstr(_CS_PATH, 0, 0);
    CHECK("the size needed, with the NUL", need > 1 && need <= sizeof whole);
    CHECK_INT("copied whole", (int)confstr(_CS_PATH, whole, sizeof whole), (int)need);
    CHECK_INT("its length", (int)strlen(whole), (int)need - 1);
    CHECK("absolute directories", absolute_dirs(whole));
    CHECK("that find the standard tools", strstr(whole, "/bin") != 0);
    memset(cut, 'x', sizeof cut);
    /* The return value is always the full size needed, even when the buffer is too short to hold
       it. */
    CHECK_INT("cut to a short buffer", (int)confstr(_CS_PATH, cut, 5), (int)need);
    /* A 5-byte buffer gets the first 4 bytes and a NUL; cut[5] still holding 'x' shows nothing was
       written past the length given. */
    CHECK("the first four bytes and a NUL", memcmp(cut, whole, 4) == 0 && cut[4] == 0 && cut[5] == 'x');
    CHECK_INT("a one-byte buffer", (int)confstr(_CS_PATH, cut, 1), (int)need);
    /* cut[1] still holds whole[1] from the 5-byte copy, so it shows the one-byte call wrote the
       NUL and nothing else. */
    CHECK("gets the NUL alone", cut[0] == 0 && cut[1] == whole[1]);
    /* cut[0] is reset so that the length-0 call can show it stored nothing. */
    cut[0] = 'x';
    CHECK_INT("length 0", (int)confstr(_CS_PATH, cut, 0), (int)need);
    CHECK("stores nothing", cut[0] == 'x');
    CHECK_INT("errno untouched", errno, EDOM);
    errno = 0;
    /* An unknown name gives a return of 0 with errno set to EINVAL. */
    CHECK("an unknown name", confstr(-1, whole, sizeof whole) == 0 && errno == EINVAL);
    errno = 0;
    CHECK("another", confstr(_CS_PATH + 1000, whole, sizeof whole) == 0 && errno == EINVAL);
}

static void stat_times(void)
{
    /* futimens takes the access time first and the modification time second; 999999999 is the
       largest valid nanosecond count. */
    struct timespec set[2] = { { 5, 123 }, { 1000000, 999999999 } };
    struct stat st;
    int fd = creat("t", 0600);
    futimens(fd, set);
    CHECK("the times as timespec", fstat(fd, &st) == 0 && st.st_atim.tv_sec == 5 && st.st_atim.tv_nsec == 123 &&
                                       st.st_mtim.tv_sec == 1000000 && st.st_mtim.tv_nsec == 999999999);
    CHECK("st_atime and st_mtime are their seconds", st.st_atime == 5 && st.st_mtime == 1000000);
    /* The change time is set by the system and cannot be chosen, so only its agreement with
       st_ctim and a valid nanosecond field are checked. */
    CHECK("the change time", st.st_ctime == st.st_ctim.tv_sec && st.st_ctim.tv_nsec < 1000000000);
    close(fd);
    remove("t");
}

/* The failures that do not depend on the file system. */
static void attribute_errors(void)
{
    char buf[8], long_name[300];
    /* 299 bytes of 'a' and a closing NUL, then the user. prefix over the first five, give a
       well-formed name far past the 255-byte limit. */
    memset(long_name, 'a', sizeof long_name - 1);
    long_name[sizeof long_name - 1] = 0;
    memcpy(long_name, "user.", 5);
    errno = 0;
    CHECK("getxattr of a missing file", getxattr("missing", "user.a", buf, sizeof buf) == -1 && errno == ENOENT);
    errno = 0;
    CHECK("fgetxattr of no descriptor", fgetxattr(-1, "user.a", buf, sizeof buf) == -1 && errno == EBADF);
    errno = 0;
    CHECK("flistxattr of no descriptor", flistxattr(-1, buf, sizeof buf) == -1 && errno == EBADF);
    errno = 0;
    /* The name has no namespace prefix before a dot, so no file system can take it. */
    CHECK("a name in no namespace", setxattr("f", "tern", "v", 1, 0) == -1 && errno == EOPNOTSUPP);
    errno = 0;
    CHECK("a name past 255 bytes", lgetxattr("f", long_name, buf, sizeof buf) == -1 && errno == ERANGE);
    errno = 0;
    /* A flag value that is neither XATTR_CREATE nor XATTR_REPLACE is rejected with EINVAL. */
    CHECK("an unknown flag", setxattr("f", "user.a", "v", 1, 4) == -1 && errno == EINVAL);
}

/* The name and value round trip, by path, by link and by descriptor, in
   the first namespace the file system takes: user. where it keeps those,
   else trusted. (the privileged one, which tmpfs keeps). */
static void attributes(void)
{
    static const char *const names[] = { "user.tern", "trusted.tern" };
    const char *name = 0;
    char buf[64];
    unsigned int i;
    int fd = open("f", O_RDWR | O_CREAT, 0600);
    symlink("f", "l");
    /* Tries each namespace in turn and stops at the first one setxattr accepts; a refusal must be
       EOPNOTSUPP or EPERM, not some other error. */
    for (i = 0; i < COUNT(names) && name == 0; i++)
        if (setxattr("f", names[i], "value", 5, XATTR_CREATE) == 0)
            name = names[i];
        else
            CHECK("a namespace the file system refuses", errno == EOPNOTSUPP || errno == EPERM);
    /* When the file system takes neither namespace, the round trip is skipped and only the link is
       removed; f stays for main to remove. */
    if (name == 0) {
        close(fd);
        remove("l");
        return;
    }
    errno = 0;
    CHECK("XATTR_CREATE of a name that is there", setxattr("f", name, "x", 1, XATTR_CREATE) == -1 && errno == EEXIST);
    CHECK_INT("the size a value needs", getxattr("f", name, 0, 0), 5);
    CHECK("getxattr", getxattr("f", name, buf, sizeof buf) == 5 && memcmp(buf, "value", 5) == 0);
    errno = 0;
    CHECK("a buffer too small", getxattr("f", name, buf, 4) == -1 && errno == ERANGE);
    /* lgetxattr reads the link's own attributes, and the link has none, so the value set on f is
       not found. */
    CHECK("lgetxattr follows no link", lgetxattr("l", name, buf, sizeof buf) == -1 && errno == ENODATA);
    CHECK("getxattr through it", getxattr("l", name, buf, sizeof buf) == 5);
    CHECK_INT("XATTR_REPLACE", fsetxattr(fd, name, "new", 3, XATTR_REPLACE), 0);
    CHECK("fgetxattr", fgetxattr(fd, name, buf, sizeof buf) == 3 && memcmp(buf, "new", 3) == 0);
    CHECK_INT("lsetxattr of the file", lsetxattr("f", name, "lv", 2, 0), 0);
    CHECK("read back", lgetxattr("f", name, buf, sizeof buf) == 2 && memcmp(buf, "lv", 2) == 0);
    /* i now holds the size of the name list: one name and its NUL, 10 for user.tern. */
    i = (unsigned int)strlen(name) + 1;
    CHECK_INT("the size the names need", listxattr("f", 0, 0), (long)i);
    memset(buf, 'x', sizeof buf);
    CHECK("listxattr: each name with its null", listxattr("f", buf, sizeof buf) == (long)i && strcmp(buf, name) == 0);
    /* The link itself carries no attributes, so its list is empty. */
    CHECK_INT("llistxattr of the link", llistxattr("l", buf, sizeof buf), 0);
    CHECK_INT("flistxattr", flistxattr(fd, buf, sizeof buf), (long)i);
    errno = 0;
    CHECK("a list buffer too small", listxattr("f", buf, 3) == -1 && errno == ERANGE);
    /* user. names are for files and directories: the link refuses the change. */
    errno = 0;
    CHECK("lremovexattr of the link", lremovexattr("l", name) == -1 && errno == (name == names[0] ? EPERM : ENODATA));
    /* removexattr follows the link, so it removes the attribute from f. */
    CHECK_INT("removexattr", removexattr("l", name), 0);
    errno = 0;
    CHECK("gone", getxattr("f", name, buf, sizeof buf) == -1 && errno == ENODATA);
    errno = 0;
    CHECK("XATTR_REPLACE of a name not there", setxattr("f", name, "v", 1, XATTR_REPLACE) == -1 && errno == ENODATA);
    /* A value of length 0 is allowed and reads back with a size of 0. */
    CHECK_INT("fsetxattr", fsetxattr(fd, name, "", 0, 0), 0);
    CHECK_INT("an empty value", fgetxattr(fd, name, buf, sizeof buf), 0);
    CHECK_INT("fremovexattr", fremovexattr(fd, name), 0);
    errno = 0;
    CHECK("removed", fremovexattr(fd, name) == -1 && errno == ENODATA);
    close(fd);
    remove("l");
}

static void truncating(void)
{
    int fd = creat("t", 0600);
    CHECK_INT("a file of 5 bytes", (int)write(fd, "hello", 5), 5);
    close(fd);
    CHECK_INT("truncate shortens", truncate("t", 2), 0);
    CHECK_INT("to the length", (int)size_of("t"), 2);
    /* 0x100000003 is 4 GiB and 3 bytes, so lengthening past it needs a 64-bit length. */
    CHECK_INT("truncate lengthens", truncate("t", 0x100000003LL), 0);
    CHECK("past 4 GiB", size_of("t") == 0x100000003LL);
    errno = 0;
    CHECK("a negative length", truncate("t", -1) == -1 && errno == EINVAL);
    errno = 0;
    CHECK("a missing file", truncate("missing", 0) == -1 && errno == ENOENT);
    errno = 0;
    /* A directory cannot be truncated; EISDIR is required. */
    CHECK("a directory", truncate(".", 0) == -1 && errno == EISDIR);
    remove("t");
}

/* Every large-file name is its plain one: the same code at the same
   address, over types of the same size and records of the same layout. */
static void large_file_names(void)
{
    /* Each entry pairs a 64-suffixed function with its plain name; equal addresses show the two
       are one function. */
    static const struct { const char *name; const void *large, *plain; } names[] = {
#define SAME(f) { #f, (const void *)f##64, (const void *)f }
        SAME(open), SAME(openat), SAME(creat), SAME(lseek), SAME(pread), SAME(pwrite), SAME(ftruncate),
        SAME(truncate), SAME(stat), SAME(fstat), SAME(lstat), SAME(fstatat), SAME(mmap), SAME(statfs),
        SAME(fstatfs), SAME(statvfs), SAME(fstatvfs), SAME(getrlimit), SAME(setrlimit), SAME(prlimit),
        SAME(posix_fallocate), SAME(fallocate), SAME(readdir), SAME(fopen), SAME(fseeko), SAME(ftello),
        SAME(mkstemp), SAME(mkostemp),
#undef SAME
    };
    struct stat64 st;
    struct statfs64 fs;
    struct statvfs64 vfs;
    struct rlimit64 lim;
    struct dirent64 *d;
    struct flock64 lock;
    char name[16], byte = 0, *map;
    off64_t at = 0x140000000LL;            /* 5 GiB */
    unsigned int i;
    int fd, found = 0;
    DIR *dir;
    FILE *f;
    for (i = 0; i < COUNT(names); i++)
        CHECK(names[i].name, names[i].large == names[i].plain);
    CHECK("the types are the plain ones' size",
          sizeof(off64_t) == 8 && sizeof(ino64_t) == 8 && sizeof(blkcnt64_t) == 8 && sizeof(fsblkcnt64_t) == 8 &&
          sizeof(fsfilcnt64_t) == 8 && sizeof(rlim64_t) == 8 && sizeof st == sizeof(struct stat) &&
          sizeof(struct dirent64) == sizeof(struct dirent) && sizeof fs == sizeof(struct statfs) &&
          sizeof vfs == sizeof(struct statvfs) && sizeof lock == sizeof(struct flock) && sizeof lim == 16);
    CHECK("F_SETLK64 and its kin", F_GETLK64 == F_GETLK && F_SETLK64 == F_SETLK && F_SETLKW64 == F_SETLKW);

    /* a file of 5 GiB and a few bytes through them */
    fd = open64("l", O_RDWR | O_CREAT | O_TRUNC, 0600);
    /* Writing 3 bytes at 5 GiB makes a sparse file of 5 GiB and 3 bytes. */
    CHECK_INT("pwrite64 at 5 GiB", (int)pwrite64(fd, "far", 3, at), 3);
    CHECK("fstat64", fstat64(fd, &st) == 0 && st.st_size == at + 3);
    CHECK("lseek64 to the end", lseek64(fd, 0, SEEK_END) == at + 3);
    /* The byte at 5 GiB plus 1 is 'a', the middle of "far". */
    CHECK("pread64", pread64(fd, &byte, 1, at + 1) == 1 && byte == 'a');
    /* (qemu-i386 maps from the offset's low 32 bits: 3 GiB holds in both lanes) */
    pwrite64(fd, "mid", 3, at - 0x80000000LL);
    /* 5 GiB less 2 GiB is 3 GiB, a page-aligned offset that mmap accepts. */
    map = mmap64(0, 4096, PROT_READ, MAP_SHARED, fd, at - 0x80000000LL);
    CHECK("mmap64 at 3 GiB", map != MAP_FAILED && memcmp(map, "mid", 3) == 0);
    munmap(map, 4096);
    /* Shortening to 5 GiB plus 1 leaves the 'f' at 5 GiB, which fopen64 and openat64 read back
       below. */
    CHECK("ftruncate64", ftruncate64(fd, at + 1) == 0 && stat64("l", &st) == 0 && st.st_size == at + 1);
    CHECK("truncate64", truncate64("l", at + 2) == 0 && lstat64("l", &st) == 0 && st.st_size == at + 2);
    CHECK("fstatat64", fstatat64(AT_FDCWD, "l", &st, 0) == 0 && st.st_size == at + 2);
    CHECK_INT("posix_fallocate64", posix_fallocate64(fd, at, 2), 0);
    CHECK_INT("fallocate64", fallocate64(fd, FALLOC_FL_KEEP_SIZE, at, 4096), 0);
    close(fd);
    f = fopen64("l", "r");
    /* f must be checked before the seek; after ftruncate64 and truncate64 the byte at 5 GiB is
       still 'f'. */
    CHECK("fopen64, fseeko64, ftello64", f && fseeko64(f, at, SEEK_SET) == 0 && ftello64(f) == at && fgetc(f) == 'f');
    fclose(f);
    fd = openat64(AT_FDCWD, "l", O_RDONLY);
    CHECK("openat64", fd >= 0 && lseek64(fd, at, SEEK_SET) == at && read(fd, &byte, 1) == 1 && byte == 'f');
    close(fd);
    /* creat64 on the existing name truncates the 5 GiB file to nothing. */
    fd = creat64("l", 0600);
    CHECK("creat64 empties it", fd >= 0 && fstat64(fd, &st) == 0 && st.st_size == 0);
    close(fd);

    CHECK("statfs64 and fstatfs64", statfs64(".", &fs) == 0 && fs.f_bsize > 0);
    CHECK("statvfs64", statvfs64(".", &vfs) == 0 && vfs.f_namemax == fs.f_namelen);
    fd = open(".", O_RDONLY);
    CHECK("fstatvfs64 and fstatfs64", fstatvfs64(fd, &vfs) == 0 && fstatfs64(fd, &fs) == 0 && vfs.f_namemax == fs.f_namelen);
    close(fd);
    CHECK("getrlimit64", getrlimit64(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur <= lim.rlim_max);
    /* The limits just read are set back unchanged; prlimit64 with pid 0 and no new limits only
       reads the calling process's own. */
    CHECK("setrlimit64", setrlimit64(RLIMIT_NOFILE, &lim) == 0 && prlimit64(0, RLIMIT_NOFILE, 0, &lim) == 0);
    dir = opendir(".");
    /* Counts entries named l with a nonzero inode; exactly one must be found. */
    while (dir && (d = readdir64(dir)) != 0)
        found += strcmp(d->d_name, "l") == 0 && d->d_ino != 0;
    closedir(dir);
    CHECK_INT("readdir64", found, 1);
    remove("l");
    /* The template ends in the six X's mkstemp replaces; name has room for its 10 bytes. */
    strcpy(name, "tmpXXXXXX");
    fd = mkstemp64(name);
    CHECK("mkstemp64", fd >= 0 && fstat64(fd, &st) == 0 && (st.st_mode & 0777) == 0600);
    close(fd);
    remove(name);
    strcpy(name, "tmpXXXXXX");
    fd = mkostemp64(name, O_CLOEXEC);
    CHECK("mkostemp64", fd >= 0 && (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0);
    close(fd);
    remove(name);
}

int main(void)
{
    /* Every mode the checks expect is worked out from this umask, such as 0660 becoming 0640. */
    umask(022);
    mkdir("files.tmp", 0700);
    CHECK_INT("a directory of the test's own", chdir("files.tmp"), 0);
    creating();
    removing();
    pipes();
    preallocating();
    file_systems();
    limits_of_files();
    configuration_strings();
    stat_times();
    attribute_errors();
    attributes();
    truncating();
    large_file_names();
    /* f is left by creating and used by the attribute tests; p is left by pipes. */
    remove("f");
    remove("p");
    chdir("..");
    /* Removing the directory succeeds only if every test removed what it made. */
    CHECK_INT("everything was removed", remove("files.tmp"), 0);
    return check_done("files");
}
