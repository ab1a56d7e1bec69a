/* The user and group databases and mount tables: files of the test's own
   read through fgetpwent, fgetgrent and getmntent, and the machine's own
   /etc/passwd, /etc/group and /proc/mounts, only read. */
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <mntent.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

/* Five thousand 'g' bytes once test_passwd_file fills it; the last byte of the static array stays
   zero and ends the string. The same text is written into the long line and compared with the
   gecos field read back. */
static char long_gecos[5001];

/* Writes the strings back to back with no separator, so an entry that lacks "\n" runs to the end
   of the file. The results of open and write are not checked. */
static void write_file(const char *path, const char *const *lines, unsigned int n)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    unsigned int i;
    for (i = 0; i < n; i++)
        write(fd, lines[i], strlen(lines[i]));
    close(fd);
}

/* The null test comes first, so a failed fgetpwent makes the check false instead of being
   dereferenced. All seven fields must match exactly. */
static int passwd_is(const struct passwd *pw, const char *name, const char *password, uid_t uid, gid_t gid,
                     const char *gecos, const char *dir, const char *shell)
{
    return pw && !strcmp(pw->pw_name, name) && !strcmp(pw->pw_passwd, password) && pw->pw_uid == uid &&
        pw->pw_gid == gid && !strcmp(pw->pw_gecos, gecos) && !strcmp(pw->pw_dir, dir) && !strcmp(pw->pw_shell, shell);
}

static void test_passwd_file(void)
{
    /* Static, not on the stack: "long:x:2000:2000:" (17 bytes), the 5000-byte gecos and
       ":/home/long:/bin/sh\n" (20 bytes) make 5037 bytes plus the terminator, which fits in 5100. */
    static char long_line[5100];
    /* The order sets what each fgetpwent call must return. After root, the next seven lines are
       rejected: no colons, six fields, eight fields, a non-digit in the uid, an empty uid, a uid
       of 2^32, and an empty line. Then come big, alice, long and last. */
    const char *lines[] = {
        "root:x:0:0:root:/root:/bin/sh\n",
        "broken line without colons\n",
        "toofew:x:5:5:gecos:/home\n",
        "toomany:x:6:6:g:/h:/s:extra\n",
        "badnum:x:12a:7:g:/h:/s\n",
        "nonum:x::7:g:/h:/s\n",
        "over:x:4294967296:1:g:/h:/s\n",
        "\n",
        "big:x:4294967295:4294967294:::\n",
        "alice:secret:1000:100:Alice Example,,,:/home/alice:/bin/bash\n",
        long_line,
        "last:x:3000:3000:no newline:/:/bin/false",
    };
    FILE *f;
    char rest[64];
    int p[2];
    unsigned int i;
    memset(long_gecos, 'g', sizeof long_gecos - 1);
    strcpy(long_line, "long:x:2000:2000:");
    strcat(long_line, long_gecos);
    strcat(long_line, ":/home/long:/bin/sh\n");
    write_file("passwd", lines, COUNT(lines));

    f = fopen("passwd", "r");
    CHECK("root", passwd_is(fgetpwent(f), "root", "x", 0, 0, "root", "/root", "/bin/sh"));
    /* 4294967295 is the largest 32-bit value, and it is accepted. The "over" line one past it was
       skipped, and the three empty fields come back as empty strings. */
    CHECK("malformed lines skipped", passwd_is(fgetpwent(f), "big", "x", 4294967295U, 4294967294U, "", "", ""));
    CHECK("alice", passwd_is(fgetpwent(f), "alice", "secret", 1000, 100, "Alice Example,,,", "/home/alice", "/bin/bash"));
    CHECK("a line of 5000 bytes", passwd_is(fgetpwent(f), "long", "x", 2000, 2000, long_gecos, "/home/long", "/bin/sh"));
    CHECK("a last line without a newline", passwd_is(fgetpwent(f), "last", "x", 3000, 3000, "no newline", "/", "/bin/false"));
    /* errno is set beforehand so the check shows that reaching the end leaves errno as it was. */
    errno = EDOM;
    CHECK("then the end", fgetpwent(f) == 0 && errno == EDOM);
    fclose(f);

    /* the stream stays at the line after the entry */
    f = fopen("passwd", "r");
    /* Only the root entry is read. The following fgets must then see the unparseable second line
       whole, so the reader consumed exactly one line from the stream. */
    fgetpwent(f);
    CHECK("the stream goes on after the entry", fgets(rest, sizeof rest, f) && !strcmp(rest, lines[1]));
    fclose(f);

    /* a pipe cannot seek: it is read without losing a byte */
    pipe(p);
    /* i * 9 picks lines[0] and lines[9], the root and alice entries. Everything is written and the
       write end is closed before any read, so the reader sees end of file after "after\n". */
    for (i = 0; i < 2; i++)
        write(p[1], lines[i * 9], strlen(lines[i * 9]));
    write(p[1], "after\n", 6);
    close(p[1]);
    f = HANDLE(p[0]);
    CHECK("from a pipe", passwd_is(fgetpwent(f), "root", "x", 0, 0, "root", "/root", "/bin/sh"));
    CHECK("the next", passwd_is(fgetpwent(f), "alice", "secret", 1000, 100, "Alice Example,,,", "/home/alice", "/bin/bash"));
    /* "after\n" is still there, so the two entries took exactly their own two lines from the
       unseekable pipe. */
    CHECK("and nothing more was taken", fgets(rest, sizeof rest, f) && !strcmp(rest, "after\n"));
    close(p[0]);
}

/* Compares the first n members in order, then requires the list to end right there. A missing
   member, a different name or an extra member each give 0. */
static int members_are(const struct group *gr, const char *const *names, unsigned int n)
{
    unsigned int i;
    for (i = 0; i < n; i++)
        if (!gr->gr_mem[i] || strcmp(gr->gr_mem[i], names[i]))
            return 0;
    return gr->gr_mem[n] == 0;
}

static void test_group_file(void)
{
    /* "many:x:7:" is 9 bytes, the members "m" and 999 more ",m" are 1999 bytes, and the newline is
       1 byte: 2009 in all, well inside 6100. */
    static char many[6100];
    /* After root and wheel, three lines are rejected: a non-numeric gid, three fields, and five
       fields. users keeps three members because the empty name between bob and carol is dropped.
       staff ends the file with no newline. */
    const char *lines[] = {
        "root:x:0:\n",
        "wheel:x:10:root,alice\n",
        "bad:x:notnum:alice\n",
        "short:x:5\n",
        "toomany:x:4:a:b\n",
        "users:*:100:alice,bob,,carol\n",
        many,
        "staff:x:50:alice",
    };
    static const char *wheel[] = { "root", "alice" }, *users[] = { "alice", "bob", "carol" };
    struct group *gr;
    FILE *f;
    unsigned int i;
    strcpy(many, "many:x:7:");
    /* The first member gets no leading comma. */
    for (i = 0; i < 1000; i++)
        strcat(many, i ? ",m" : "m");
    strcat(many, "\n");
    write_file("group", lines, COUNT(lines));
    f = fopen("group", "r");
    gr = fgetgrent(f);
    CHECK("a group without members", gr && !strcmp(gr->gr_name, "root") && gr->gr_gid == 0 && gr->gr_mem[0] == 0);
    gr = fgetgrent(f);
    CHECK("two members", gr && !strcmp(gr->gr_name, "wheel") && gr->gr_gid == 10 && members_are(gr, wheel, 2));
    gr = fgetgrent(f);
    CHECK("malformed lines skipped; empty names left out", gr && !strcmp(gr->gr_name, "users") &&
          !strcmp(gr->gr_passwd, "*") && gr->gr_gid == 100 && members_are(gr, users, 3));
    gr = fgetgrent(f);
    /* Counts members up to the null entry. If fgetgrent failed, i stays 0 and the count check
       fails. */
    for (i = 0; gr && gr->gr_mem[i]; i++)
        ;
    CHECK_INT("a thousand members", i, 1000);
    gr = fgetgrent(f);
    CHECK("the last line", gr && !strcmp(gr->gr_name, "staff") && gr->gr_gid == 50);
    errno = EDOM;
    CHECK("then the end", fgetgrent(f) == 0 && errno == EDOM);
    fclose(f);
}


/* The machine's own files: root is user 0 and group 0 on every system these
   tests run on. */
static void test_system_passwd(void)
{
    struct passwd pw, *result, *first;
    char buf[1024], first_name[256];
    int n, found_root = 0;
    CHECK("getpwnam(root)", (first = getpwnam("root")) && first->pw_uid == 0 && !strcmp(first->pw_dir, "/root"));
    CHECK("getpwuid(0)", (first = getpwuid(0)) && !strcmp(first->pw_name, "root"));
    errno = EDOM;
    CHECK("an unknown name", getpwnam("no-such-user-here") == 0 && errno == EDOM);
    /* A number that fits in 32 bits but names no user. */
    CHECK("an unknown number", getpwuid(4000000000U) == 0 && errno == EDOM);

    /* result is preset to a non-null value so the later checks show the call itself wrote it. */
    result = &pw;
    CHECK_INT("getpwnam_r", getpwnam_r("root", &pw, buf, sizeof buf, &result), 0);
    /* The strings must be placed inside the caller's buffer, not in static storage. */
    CHECK("fills the caller's record and buffer", result == &pw && pw.pw_uid == 0 && pw.pw_name >= buf &&
          pw.pw_name < buf + sizeof buf && !strcmp(pw.pw_name, "root"));
    CHECK_INT("getpwuid_r", getpwuid_r(0, &pw, buf, sizeof buf, &result), 0);
    CHECK("names root", result == &pw && !strcmp(pw.pw_name, "root"));
    result = &pw;
    /* Four bytes cannot even hold "root" and its terminator, so the call must fail with ERANGE and
       clear the result. */
    CHECK_INT("a buffer too small", getpwnam_r("root", &pw, buf, 4, &result), ERANGE);
    CHECK("gives no result", result == 0);
    result = &pw;
    /* A name that is not found is a success with a null result, not an error code. */
    CHECK_INT("not found is no error", getpwnam_r("no-such-user-here", &pw, buf, sizeof buf, &result), 0);
    CHECK("and no result", result == 0);
    CHECK_INT("errno untouched by the _r forms", errno, EDOM);

    first = getpwent();
    CHECK("getpwent", first != 0);
    /* The name is copied because the record getpwent returns is overwritten by the next call. */
    strcpy(first_name, first ? first->pw_name : "");
    for (n = 1; (first = getpwent()) != 0; n++)
        found_root |= first->pw_uid == 0;
    CHECK("reads to the end", n >= 1 && errno == EDOM);
    CHECK("root among them", found_root || !strcmp(first_name, "root"));
    setpwent();
    CHECK("setpwent starts again", (first = getpwent()) && !strcmp(first->pw_name, first_name));
    endpwent();
    CHECK("and so does endpwent", (first = getpwent()) && !strcmp(first->pw_name, first_name));
    endpwent();
}

static void test_system_group(void)
{
    struct group gr, *result, *g;
    char buf[4096];
    gid_t groups[64];
    int n, i, ok;
    CHECK("getgrnam(root)", (g = getgrnam("root")) && g->gr_gid == 0);
    CHECK("getgrgid(0)", (g = getgrgid(0)) && !strcmp(g->gr_name, "root"));
    errno = EDOM;
    CHECK("an unknown group", getgrnam("no-such-group-here") == 0 && getgrgid(4000000000U) == 0 && errno == EDOM);
    CHECK_INT("getgrgid_r", getgrgid_r(0, &gr, buf, sizeof buf, &result), 0);
    /* The member-pointer array must lie inside the caller's buffer too, not just the strings. */
    CHECK("fills the caller's record", result == &gr && !strcmp(gr.gr_name, "root") &&
          (char *)gr.gr_mem > buf && (char *)gr.gr_mem < buf + sizeof buf);
    CHECK_INT("getgrnam_r", getgrnam_r("root", &gr, buf, sizeof buf, &result), 0);
    /* Eight bytes are not enough for the root group's record, so the result is ERANGE. */
    CHECK_INT("a buffer too small", getgrnam_r("root", &gr, buf, 8, &result), ERANGE);
    CHECK_INT("errno untouched", errno, EDOM);
    CHECK("getgrent", getgrent() != 0);
    setgrent();
    for (n = 0; getgrent(); n++)
        ;
    CHECK("reads to the end", n >= 1 && errno == EDOM);
    endgrent();

    /* n goes in as the array's capacity, 64, and comes back as the number of groups stored. */
    n = COUNT(groups);
    /* The user appears in no group line, so the list holds only the group passed in, and the
       return value is that count, 1. */
    CHECK_INT("a user in no group of the file", getgrouplist("no-such-user-here", 1234, groups, &n), 1);
    CHECK("has the given group alone", n == 1 && groups[0] == 1234);
    n = COUNT(groups);
    /* The return value is the count and must equal the updated n. The group passed in comes first. */
    i = getgrouplist("root", 0, groups, &n);
    CHECK("root's groups", i >= 1 && i == n && groups[0] == 0);
    /* Walks indexes i-1 down to 1, checking that group 0 does not appear again after the first
       slot. */
    for (ok = 1; --i > 0;)
        ok &= groups[i] != 0;
    CHECK("the given group is not repeated", ok);
    /* every group of the file that names root is in the list */
    setgrent();
    while ((g = getgrent()) != 0) {
        /* For gid 0 the loop stops at once and the if below is skipped. For other groups, it scans
           the member names until "root" or the end of the list. */
        for (i = 0; g->gr_gid != 0 && g->gr_mem[i] && strcmp(g->gr_mem[i], "root"); i++)
            ;
        if (g->gr_gid != 0 && g->gr_mem[i]) {
            for (ok = 0, i = 0; i < n; i++)
                ok |= groups[i] == g->gr_gid;
            CHECK("a group that lists root", ok);
        }
    }
    endgrent();
    /* With a capacity of 0 the call returns -1 and writes the needed count into i. That count must
       match the n found above. */
    i = 0;
    CHECK_INT("no room", getgrouplist("root", 0, groups, &i), -1);
    CHECK_INT("says how much is needed", i, n);
    CHECK_INT("errno untouched by getgrouplist", errno, EDOM);
}

static void test_initgroups(void)
{
    gid_t groups[4];
    /* Runs in a child, so the supplementary groups replaced here do not carry over to the other
       tests. As root, the unknown user gets only the group passed in. Otherwise the call must fail
       with EPERM. */
    if (getuid() == 0) {
        CHECK_INT("initgroups", initgroups("no-such-user-here", 4321), 0);
        CHECK("the one group", getgroups(4, groups) == 1 && groups[0] == 4321);
    } else {
        errno = 0;
        CHECK("initgroups unprivileged", initgroups("no-such-user-here", 4321) == -1 && errno == EPERM);
    }
}

/* Lookups by name and number in files of the test's own: in a child whose
   root is a directory holding them (where the privilege allows). A name
   matches the whole first field only, so a name with a colon or a newline
   matches nothing; a number matches whatever its leading zeros, and a line
   whose number is not one of 32 bits is skipped by every reader alike. */
static void lookups_in_own_root(void)
{
    /* getpwent must yield only root, advuser and zeros. The other three lines are rejected: a uid
       past 32 bits, a signed uid, and a negative gid. */
    const char *users[] = {
        "root:x:0:0:root:/root:/bin/sh\n",
        "advuser:x:4242:4242:adv:/home/adv:/bin/sh\n",
        "wrapped:x:4294967338:1:w:/w:/bin/sh\n",          /* 2^32 + 42 */
        "zeros:x:00000000000000000042:0000000000000000000000000100:z:/z:/bin/sh\n",
        "signed:x:+43:1:s:/s:/bin/sh\n",
        "badgid:x:44:-1:b:/b:/bin/sh\n",
    };
    /* Only root and zeros are valid. The wrapped line's gid of 2^32 + 42 makes it skipped. */
    const char *groups[] = {
        "root:x:0:\n",
        "wrapped:x:4294967338:a\n",
        "zeros:x:0000000000000000000042:a,b\n",
    };
    /* Prefixes of a line, a whole line, a name with a newline, a prefix, a longer name, the empty
       name, and the names on skipped lines. */
    static const char *const no_name[] = {
        "root:x", "root:", "advuser:x:4242", "advuser:x:4242:4242:adv:/home/adv:/bin/sh", "advuser\n",
        "adv", "advuserx", "", "wrapped", "signed", "badgid",
    };
    static const uid_t no_number[] = { 43, 44 };        /* "+43"; a group of -1 */
    struct passwd pw, *p;
    struct group gr, *g;
    char buf[512];
    unsigned int i, n;
    /* main removes these files and directories after the child ends. */
    mkdir("users.root", 0755);
    mkdir("users.root/etc", 0755);
    write_file("users.root/etc/passwd", users, COUNT(users));
    write_file("users.root/etc/group", groups, COUNT(groups));
    /* A failed chroot is accepted only when the process lacks root and errno is EPERM. The lookups
       are then skipped. */
    if (chroot("users.root") != 0) {
        CHECK("chroot refused only for want of privilege", errno == EPERM && getuid() != 0);
        return;
    }
    /* After chroot the working directory still lies outside the new root. Changing to "/" moves it
       inside. */
    chdir("/");
    for (i = 0; i < COUNT(no_name); i++) {
        CHECK(no_name[i], getpwnam(no_name[i]) == 0);
        p = &pw;
        /* Not found is a return of 0 with the result pointer cleared, which is why p is set to
           non-null beforehand. */
        CHECK_INT(no_name[i], getpwnam_r(no_name[i], &pw, buf, sizeof buf, &p), 0);
        CHECK(no_name[i], p == 0);
        CHECK(no_name[i], getgrnam(no_name[i]) == 0);
        g = &gr;
        CHECK(no_name[i], getgrnam_r(no_name[i], &gr, buf, sizeof buf, &g) == 0 && g == 0);
    }
    for (i = 0; i < COUNT(no_number); i++)
        CHECK("a skipped line is not found by number", getpwuid(no_number[i]) == 0);
    CHECK("a whole name", (p = getpwnam("advuser")) && p->pw_uid == 4242);
    CHECK("root", (p = getpwnam("root")) && p->pw_uid == 0);
    /* Twenty-digit fields with leading zeros still parse to 42 and 100, so a field's length alone
       does not reject it. */
    CHECK("leading zeros by name", (p = getpwnam("zeros")) && p->pw_uid == 42 && p->pw_gid == 100);
    CHECK("and by number", (p = getpwuid(42)) && !strcmp(p->pw_name, "zeros") && p->pw_gid == 100);
    CHECK("by number, caller's buffer", getpwuid_r(42, &pw, buf, sizeof buf, &p) == 0 && p == &pw &&
          !strcmp(pw.pw_name, "zeros"));
    CHECK("a group by number", (g = getgrgid(42)) && !strcmp(g->gr_name, "zeros"));
    CHECK("by number, caller's buffer", getgrgid_r(42, &gr, buf, sizeof buf, &g) == 0 && g == &gr &&
          !strcmp(gr.gr_name, "zeros"));
    CHECK("and by name", (g = getgrnam("zeros")) && g->gr_gid == 42);
    CHECK("a group of 2^32 + 42 is no group", getgrnam("wrapped") == 0);
    /* Each entry is checked by its position: root first, then advuser, then zeros. The count must
       come to 3. */
    for (n = 0; (p = getpwent()) != 0; n++)
        CHECK("getpwent skips the same lines", !strcmp(p->pw_name, n == 0 ? "root" : n == 1 ? "advuser" : "zeros"));
    CHECK_INT("three users", n, 3);
    for (n = 0; (g = getgrent()) != 0; n++)
        CHECK("getgrent skips the same lines", !strcmp(g->gr_name, n == 0 ? "root" : "zeros"));
    CHECK_INT("two groups", n, 2);
}

/* Same shape as passwd_is, with the two numeric fields compared as ints. */
static int mount_is(const struct mntent *m, const char *fsname, const char *dir, const char *type,
                    const char *opts, int freq, int passno)
{
    return m && !strcmp(m->mnt_fsname, fsname) && !strcmp(m->mnt_dir, dir) && !strcmp(m->mnt_type, type) &&
        !strcmp(m->mnt_opts, opts) && m->mnt_freq == freq && m->mnt_passno == passno;
}

static void test_mount_file(void)
{
    /* The comment line and the blank line are skipped. "only three fields" and the line with the
       non-numeric "zero" are rejected. Octal escapes \040, \134 and \011 decode to a space, a
       backslash and a tab. The sixth line's extra fields are ignored. */
    const char *lines[] = {
        "# a comment\n",
        "   \n",
        "/dev/sda1 / ext4 rw,relatime,errors=remount-ro 0 1\n",
        "  proc\t/proc  proc rw,nosuid,nodev,noexec\n",
        "only three fields\n",
        "/dev/sdb1 /mnt/with\\040space vfat ro,uid=1000 0 0\n",
        "bad /x ext4 rw zero 0\n",
        "\\134back\\011tab /b ext2 defaults 1 2 extra fields\n",
        "last /l tmpfs rw 0 0",
    };
    struct mntent m, *e;
    char buf[64], small[16];
    FILE *f;
    write_file("fstab", lines, COUNT(lines));
    f = setmntent("fstab", "r");
    CHECK("setmntent", f != 0);
    e = getmntent(f);
    CHECK("comments and blank lines skipped", mount_is(e, "/dev/sda1", "/", "ext4", "rw,relatime,errors=remount-ro", 0, 1));
    /* The options are "rw,relatime,errors=remount-ro". "rw," takes 3 bytes, so relatime starts at
       offset 3. Adding 9 for "relatime," puts errors at 12. */
    CHECK("hasmntopt finds a whole option", e && hasmntopt(e, "relatime") == e->mnt_opts + 3);
    CHECK("and one with a value", e && hasmntopt(e, "errors") == e->mnt_opts + 12);
    CHECK("the first", e && hasmntopt(e, "rw") == e->mnt_opts);
    /* "r" and "time" are only parts of option names, and "remount-ro" is a value after "=". None
       of them matches, so only a whole name at the start of an option counts. */
    CHECK("not a part of a name", e && !hasmntopt(e, "r") && !hasmntopt(e, "time") && !hasmntopt(e, "remount-ro"));
    CHECK("tabs and no numbers", mount_is(getmntent(f), "proc", "/proc", "proc", "rw,nosuid,nodev,noexec", 0, 0));
    CHECK("an escaped blank", mount_is(getmntent(f), "/dev/sdb1", "/mnt/with space", "vfat", "ro,uid=1000", 0, 0));
    CHECK("a backslash and a tab; fields after the sixth ignored",
          mount_is(getmntent(f), "\\back\ttab", "/b", "ext2", "defaults", 1, 2));
    /* The last line has no newline. Its strings must be stored in the 64-byte buffer passed in. */
    e = getmntent_r(f, &m, buf, sizeof buf);
    CHECK("getmntent_r fills the caller's buffer", e == &m && mount_is(e, "last", "/l", "tmpfs", "rw", 0, 0) &&
          m.mnt_dir > buf && m.mnt_dir < buf + sizeof buf);
    errno = EDOM;
    CHECK("then the end", getmntent(f) == 0 && errno == EDOM);
    /* endmntent returns 1, even when given a null stream. */
    CHECK_INT("endmntent", endmntent(f), 1);
    CHECK_INT("endmntent of nothing", endmntent(0), 1);

    f = setmntent("fstab", "r");
    errno = 0;
    /* The first entry's line does not fit in 16 bytes, so the call returns null with ERANGE. That
       line is still consumed, so the next call yields proc. */
    CHECK("a line longer than the caller's buffer", getmntent_r(f, &m, small, sizeof small) == 0 && errno == ERANGE);
    CHECK("the next one fits", getmntent_r(f, &m, buf, sizeof buf) == &m && !strcmp(m.mnt_fsname, "proc"));
    endmntent(f);
    errno = 0;
    CHECK("setmntent of a missing file", setmntent("no-such-file", "r") == 0 && errno == ENOENT);
}

static void test_proc_mounts(void)
{
    FILE *f = setmntent("/proc/mounts", "r");
    struct mntent *e;
    int n = 0, proc = 0;
    CHECK("/proc/mounts", f != 0);
    while (f && (e = getmntent(f)) != 0) {
        n++;
        proc |= !strcmp(e->mnt_dir, "/proc") && !strcmp(e->mnt_type, "proc");
    }
    CHECK("has the proc file system", n > 0 && proc);
    endmntent(f);
}

/* The processor time this process has used, in milliseconds. */
static long cpu_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    /* Counts only this process's CPU time, so time spent blocked on the pipe is not counted.
       Example: 2 s and 345678901 ns give 2000 + 345 = 2345. */
    return (long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

/* The readers of a caller's stream take its bytes as every input function
   does: a pushed-back byte first, the end of file recorded, and a long line
   in time that grows with its length alone (from a pipe too). */
static void test_stream_readers(void)
{
    static const char *const passwd_lines[] = { "root:x:0:0:root:/root:/bin/sh\n" };
    static const char *const group_lines[] = { "wheel:x:10:root\n" };
    static const char *const mount_lines[] = { "proc /proc proc rw 0 0\n" };
    enum { big = 400000 };
    char *line = malloc(big + 64);
    struct passwd *pw;
    struct group *gr;
    struct mntent *m;
    FILE *f;
    int p[2];
    pid_t pid;
    long start;
    write_file("pb-passwd", passwd_lines, 1);
    write_file("pb-group", group_lines, 1);
    write_file("pb-mounts", mount_lines, 1);
    f = fopen("pb-passwd", "r");
    /* The first byte is read and pushed back, so the reader must take that byte first or the name
       would lose its "r". */
    ungetc(fgetc(f), f);
    CHECK("fgetpwent after fgetc and ungetc", passwd_is(fgetpwent(f), "root", "x", 0, 0, "root", "/root", "/bin/sh"));
    CHECK("then the end, recorded", fgetpwent(f) == 0 && feof(f));
    fclose(f);
    f = fopen("pb-group", "r");
    ungetc(fgetc(f), f);
    gr = fgetgrent(f);
    CHECK("fgetgrent after fgetc and ungetc", gr && strcmp(gr->gr_name, "wheel") == 0);
    CHECK("then the end, recorded", fgetgrent(f) == 0 && feof(f));
    fclose(f);
    f = setmntent("pb-mounts", "r");
    /* A byte pushed back without reading anything first is not in the file. It must still lead the
       first field, giving "Xproc". */
    ungetc('X', f);
    m = getmntent(f);
    CHECK("getmntent reads the pushed-back byte first", m && strcmp(m->mnt_fsname, "Xproc") == 0);
    CHECK("then the end, recorded", getmntent(f) == 0 && feof(f));
    endmntent(f);

    /* a 400000-byte line from a file, and a 262144-byte one from a pipe */
    memset(line, 'g', big + 64);
    /* Layout: "long:x:1:1:" at 0 to 10, 'g' up to 399999, and ":/:/bin/sh\n" from 400000. Writing
       big + 11 bytes stops just after the newline, so the gecos field is 400000 - 11 = 399989
       bytes. */
    memcpy(line, "long:x:1:1:", 11);
    memcpy(line + big, ":/:/bin/sh\n", 12);
    /* p[0] is reused here as a plain file descriptor before pipe overwrites it. */
    p[0] = open("pb-long", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write(p[0], line, big + 11);
    close(p[0]);
    start = cpu_ms();
    f = fopen("pb-long", "r");
    pw = fgetpwent(f);
    CHECK("a 400000-byte passwd line", pw && strcmp(pw->pw_name, "long") == 0 && strlen(pw->pw_gecos) == big - 11);
    fclose(f);
    pipe(p);
    /* The child writes the long line while the parent reads it, so the writer is not left waiting
       on a full pipe with no reader. */
    pid = fork();
    if (pid == 0) {
        close(p[0]);
        /* The first 262144 bytes are "dev /mnt ext4 " followed by 262130 'g's as the options
           field. The next write ends the line. */
        memcpy(line, "dev /mnt ext4 ", 14);
        write(p[1], line, 262144);
        write(p[1], " 0 0\n", 5);
        _exit(0);
    }
    close(p[1]);
    m = getmntent(HANDLE(p[0]));
    CHECK("a 262144-byte mount line from a pipe", m && strcmp(m->mnt_fsname, "dev") == 0 && strlen(m->mnt_opts) == 262144 - 14);
    /* Both the 400000-byte file line and the pipe line must be parsed in under 2000 ms of this
       process's CPU time. */
    CHECK("both in linear time", cpu_ms() - start < 2000);
    waitpid(pid, 0, 0);
    close(p[0]);
    free(line);
    unlink("pb-passwd");
    unlink("pb-group");
    unlink("pb-mounts");
    unlink("pb-long");
}

int main(void)
{
    /* If a test hangs, SIGALRM's default action ends the program after 60 seconds. */
    alarm(60);
    test_passwd_file();
    test_group_file();
    test_system_passwd();
    test_system_group();
    check_in_child("initgroups", test_initgroups);
    /* The chroot is confined to a child. The parent then removes the directory tree the child
       created. */
    check_in_child("lookups", lookups_in_own_root);
    unlink("users.root/etc/passwd");
    unlink("users.root/etc/group");
    rmdir("users.root/etc");
    rmdir("users.root");
    test_mount_file();
    test_proc_mounts();
    test_stream_readers();
    return check_done("users");
}
