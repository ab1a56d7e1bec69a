/* Starting programs with posix_spawn and posix_spawnp: the program's status,
   its errors reported as results, PATH searches, file actions in order,
   and what the attributes change in the new process. The programs are the
   system's shell and what it reports of itself through /proc. */
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "check.h"

/* mkdtemp in main replaces the XXXXXX in place, so from then on dir names the directory it made. */
static char dir[] = "spawn.XXXXXX";
/* One shared buffer: each in_dir call overwrites the path the previous call returned, so a result
   must be used before the next call. */
static char path[64];

/* A file of the test's own directory. */
static const char *in_dir(const char *name)
{
    strcpy(path, dir);
    strcat(path, "/");
    strcat(path, name);
    return path;
}

/* The whole of a small file of the directory, or "" when it cannot be read. */
static const char *contents(const char *name)
{
    /* Static, so the text stays valid only until the next call, which overwrites it. */
    static char buf[512];
    int fd = open(in_dir(name), O_RDONLY), n = 0;
    if (fd >= 0) {
        n = read(fd, buf, sizeof buf - 1);
        close(fd);
    }
    /* A failed open leaves n at 0 and a failed read makes it -1; both give the empty string. */
    buf[n > 0 ? n : 0] = 0;
    return buf;
}

/* Runs "sh -c script" with the actions and attributes and waits for it:
   its wait status, or -1000 - the error posix_spawn gave. */
static int run(const char *script, const posix_spawn_file_actions_t *actions, const posix_spawnattr_t *attr,
               pid_t *child)
{
    char *argv[4];
    pid_t pid = -1;
    int status = -1, error;
    argv[0] = "sh";
    argv[1] = "-c";
    argv[2] = (char *)script;
    argv[3] = 0;
    /* The child gets this process's environment through environ. */
    error = posix_spawn(&pid, "/bin/sh", actions, attr, argv, environ);
    /* Spawn errors come back as the result, not through errno; offsetting them keeps them apart
       from wait statuses, e.g. ENOENT (2) gives -1002. */
    if (error != 0)
        return -1000 - error;
    if (child)
        *child = pid;
    waitpid(pid, &status, 0);
    return status;
}

/* Runs script with its standard output in the file "out" and gives what it
   wrote. */
static const char *output_of(const char *script, const posix_spawnattr_t *attr, pid_t *child)
{
    posix_spawn_file_actions_t actions;
    int status;
    posix_spawn_file_actions_init(&actions);
    /* The child's descriptor 1 is opened onto "out" and truncated, so only this run's output is
       read back. */
    posix_spawn_file_actions_addopen(&actions, 1, in_dir("out"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    status = run(script, &actions, attr, child);
    posix_spawn_file_actions_destroy(&actions);
    /* The script itself names the check, so a failure shows which script it was. */
    CHECK_INT(script, status, 0);
    return contents("out");
}

/* The hexadecimal value after "key: " in the shell's /proc status lines. */
static unsigned long long proc_status(const char *key, const posix_spawnattr_t *attr)
{
    /* The loop runs in the shell, so /proc/self is the spawned shell, and each Sig* line is echoed
       as key, space and value. */
    static const char script[] = "while read k v; do case $k in Sig*) echo $k $v; esac; done < /proc/self/status";
    /* A missing key gives a value with every bit set. */
    const char *text = output_of(script, attr, 0), *at = strstr(text, key);
    unsigned long long v = 0;
    if (!at)
        return ~0ULL;
    /* Skips the key and the space after it, then reads lowercase hex digits up to the line's end,
       e.g. "1a" gives 1*16 + 10 = 26. */
    for (at += strlen(key) + 1; *at != '\n' && *at; at++)
        v = v * 16 + (unsigned long long)(*at <= '9' ? *at - '0' : *at - 'a' + 10);
    return v;
}

/* The fields of the shell's /proc/self/stat after its name: "state ppid
   pgrp session ...", the number field (1 = ppid, 2 = pgrp, 3 = session). */
static long proc_stat(int field, const posix_spawnattr_t *attr, pid_t *child)
{
    /* read splits the line at spaces, putting fields four to six, parent, group and session, in
       ppid, pgrp and sid. */
    static const char script[] = "read pid name state ppid pgrp sid rest < /proc/self/stat; echo $ppid $pgrp $sid";
    const char *text = output_of(script, attr, child);
    /* Steps past field - 1 spaces, e.g. field 3 skips two and lands on the session number; running
       out of spaces gives -1. */
    while (--field > 0 && (text = strchr(text, ' ')) != 0)
        text++;
    return text ? atol(text) : -1;
}

static void test_status_and_environment(void)
{
    /* Wait statuses as waitpid packs them: an exit code in the second byte (7 << 8 is 1792), and a
       killing signal in the low bits, with no core flag for SIGKILL. */
    static const struct { const char *script; int status; } cases[] = {
        { "exit 7", 7 << 8 },
        { "true", 0 },
        { "kill -9 $$", SIGKILL },
    };
    /* The exit code comes only from CODE, so a status of 9 << 8 shows that envp, not environ,
       reached the child. */
    char *argv[] = { "sh", "-c", "exit $CODE", 0 };
    char *envp[] = { "CODE=9", 0 };
    unsigned int i;
    pid_t pid = 0;
    int status = -1;
    for (i = 0; i < COUNT(cases); i++)
        CHECK_INT(cases[i].script, run(cases[i].script, 0, 0, 0), cases[i].status);
    CHECK_INT("the environment given", posix_spawn(&pid, "/bin/sh", 0, 0, argv, envp), 0);
    CHECK("a process number", pid > 0);
    waitpid(pid, &status, 0);
    CHECK_INT("the status the environment chose", status, 9 << 8);
    /* A null pid pointer is allowed; the child still runs and still has to be reaped, which the
       next line does. */
    CHECK_INT("a null pid", posix_spawn(0, "/bin/sh", 0, 0, argv, envp), 0);
    CHECK_INT("its child is there to wait for", wait(&status) > 0 && status == 9 << 8, 1);
}

/* A program that cannot run is an error result; its process has been
   waited for, and errno is as it was. */
static void test_exec_errors(void)
{
    /* Each path fails at exec: a missing file, a directory, and a path that goes through a
       non-directory. */
    static const struct { const char *path; int error; } cases[] = {
        { "/nonexistent/program", ENOENT },
        { "/", EACCES },
        { "/dev/null/x", ENOTDIR },
    };
    char *argv[] = { "x", 0 };
    unsigned int i;
    /* A marker that must survive each failed call unchanged. */
    pid_t pid = 12345;
    int status;
    for (i = 0; i < COUNT(cases); i++) {
        errno = 1234;
        CHECK_INT(cases[i].path, posix_spawn(&pid, cases[i].path, 0, 0, argv, environ), cases[i].error);
        CHECK_INT("errno untouched", errno, 1234);
        CHECK_INT("no pid on failure", pid, 12345);
        /* With no children at all, WNOHANG gives -1 and ECHILD, so no failed child was left behind
           to reap. */
        CHECK_INT("no child left", waitpid(-1, &status, WNOHANG), -1);
        CHECK_INT("no child at all", errno, ECHILD);
    }
}

static void test_path_search(void)
{
    char *argv[] = { "sh", "-c", "exit 4", 0 };
    /* When PATH was not set, it is restored as /bin:/usr/bin at the end. */
    char *saved = getenv("PATH");
    pid_t pid = 0;
    int status = -1;
    CHECK_INT("sh found in PATH", posix_spawnp(&pid, "sh", 0, 0, argv, environ), 0);
    waitpid(pid, &status, 0);
    CHECK_INT("and run", status, 4 << 8);
    /* With a slash in the name, posix_spawnp takes it as a path and does no search; the status is
       reaped but not checked. */
    CHECK_INT("a name with a slash is a path", posix_spawnp(&pid, "/bin/sh", 0, 0, argv, environ), 0);
    waitpid(pid, &status, 0);
    CHECK_INT("no such program", posix_spawnp(&pid, "no-such-program-here", 0, 0, argv, environ), ENOENT);
    /* The missing first directory is passed over and the search goes on to /bin. */
    setenv("PATH", "/nonexistent:/bin", 1);
    CHECK_INT("past a missing directory", posix_spawnp(&pid, "sh", 0, 0, argv, environ), 0);
    waitpid(pid, &status, 0);
    CHECK_INT("run from the second entry", status, 4 << 8);
    setenv("PATH", "/nonexistent", 1);
    CHECK_INT("not on the PATH", posix_spawnp(&pid, "sh", 0, 0, argv, environ), ENOENT);
    /* posix_spawn takes "sh" relative to the working directory, whatever PATH says, and finds no
       such file there. */
    CHECK_INT("posix_spawn does not search", posix_spawn(&pid, "sh", 0, 0, argv, environ), ENOENT);
    setenv("PATH", saved ? saved : "/bin:/usr/bin", 1);
}

/* The actions run in the order they were added: the same descriptor 3 is
   opened twice, for two different files. */
static void test_actions_in_order(void)
{
    posix_spawn_file_actions_t actions;
    int fd, status;
    posix_spawn_file_actions_init(&actions);
    /* In the child, 3 is opened onto a, copied to 1 and closed, then opened onto b, copied to 2
       and closed; in any other order the outputs would mix or 3 would stay open. */
    CHECK_INT("addopen", posix_spawn_file_actions_addopen(&actions, 3, in_dir("a"), O_WRONLY | O_CREAT | O_TRUNC, 0600), 0);
    CHECK_INT("adddup2", posix_spawn_file_actions_adddup2(&actions, 3, 1), 0);
    CHECK_INT("addclose", posix_spawn_file_actions_addclose(&actions, 3), 0);
    posix_spawn_file_actions_addopen(&actions, 3, in_dir("b"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 3, 2);
    posix_spawn_file_actions_addclose(&actions, 3);
    /* The write to 3 must fail because 3 was closed last; its error message goes to /dev/null, and
       exit 5 marks the failure. */
    CHECK_INT("run", run("echo one; echo two >&2; { echo three >&3; } 2> /dev/null || exit 5", &actions, 0, 0), 5 << 8);
    CHECK_STR("standard output", contents("a"), "one\n");
    CHECK_STR("standard error", contents("b"), "two\n");
    posix_spawn_file_actions_destroy(&actions);

    /* Descriptor 0 opened onto a file; descriptors of the caller stay. */
    fd = open(in_dir("a"), O_RDONLY);
    /* Descriptor 9 has no close-on-exec flag, so the child inherits it, still open on a. */
    CHECK_INT("descriptor 9", dup2(fd, 9), 9);
    close(fd);
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_dir("b"), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, in_dir("c"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    /* x comes from b ("two") through the addopen on 0, and y from a ("one") through the inherited
       9, so the line is "two one". */
    status = run("read x; read y <&9; echo $x $y", &actions, 0, 0);
    CHECK_INT("input and output", status, 0);
    CHECK_STR("read from both", contents("c"), "two one\n");
    posix_spawn_file_actions_destroy(&actions);
    close(9);
}

/* A close-on-exec descriptor dup2'd onto itself loses the flag; closing a
   descriptor that is not open is no failure. */
static void test_dup2_to_itself(void)
{
    posix_spawn_file_actions_t actions;
    /* F_DUPFD_CLOEXEC takes the lowest free number from 9 up and sets the flag on it; the check
       below expects 9 itself. */
    int opened = open(in_dir("d"), O_WRONLY | O_CREAT | O_TRUNC, 0600), fd = fcntl(opened, F_DUPFD_CLOEXEC, 9);
    close(opened);
    CHECK_INT("descriptor 9", fd, 9);
    /* Without actions the flagged descriptor is closed in the child, so the write fails and the
       status is non-zero. */
    CHECK_INT("closed on exec", run("{ echo no >&9; } 2> /dev/null", 0, 0, 0) != 0, 1);
    posix_spawn_file_actions_init(&actions);
    /* dup2 of a descriptor onto itself clears close-on-exec in the child; closing 40, which is not
       open, must not fail the spawn. */
    posix_spawn_file_actions_adddup2(&actions, 9, 9);
    posix_spawn_file_actions_addclose(&actions, 40);
    CHECK_INT("kept open", run("echo kept >&9", &actions, 0, 0), 0);
    CHECK_STR("written", contents("d"), "kept\n");
    /* The parent's flag on 9 is unchanged, so the action touched only the child's copy. */
    CHECK_INT("still close-on-exec here", fcntl(fd, F_GETFD), FD_CLOEXEC);
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
}

/* A failing action is the result, and the program does not run. */
static void test_action_errors(void)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    /* The first action succeeds and creates e; the second then fails, so e exists but the program
       never writes to it. */
    posix_spawn_file_actions_addopen(&actions, 1, in_dir("e"), O_WRONLY | O_CREAT, 0600);
    /* dir is opened for writing, which a directory refuses with EISDIR. */
    posix_spawn_file_actions_addopen(&actions, 4, dir, O_WRONLY, 0);
    CHECK_INT("open of a directory to write", run("echo ran", &actions, 0, 0), -1000 - EISDIR);
    CHECK_STR("the program did not run", contents("e"), "");
    posix_spawn_file_actions_destroy(&actions);

    posix_spawn_file_actions_init(&actions);
    /* 57 is not open in this process, so the dup2 fails with EBADF and the spawn reports it. */
    posix_spawn_file_actions_adddup2(&actions, 57, 1);
    CHECK_INT("dup2 of a closed descriptor", run("true", &actions, 0, 0), -1000 - EBADF);
    posix_spawn_file_actions_destroy(&actions);

    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, in_dir("missing"));
    CHECK_INT("chdir to a missing directory", run("true", &actions, 0, 0), -1000 - ENOENT);
    posix_spawn_file_actions_destroy(&actions);

    posix_spawn_file_actions_init(&actions);
    /* Each bad descriptor is refused at once, as the add function's result, before anything is
       spawned. */
    CHECK_INT("addclose -1", posix_spawn_file_actions_addclose(&actions, -1), EBADF);
    CHECK_INT("adddup2 to -1", posix_spawn_file_actions_adddup2(&actions, 0, -1), EBADF);
    CHECK_INT("adddup2 from -1", posix_spawn_file_actions_adddup2(&actions, -1, 0), EBADF);
    CHECK_INT("addopen -1", posix_spawn_file_actions_addopen(&actions, -1, "x", O_RDONLY, 0), EBADF);
    CHECK_INT("addfchdir -1", posix_spawn_file_actions_addfchdir_np(&actions, -1), EBADF);
    CHECK_INT("past the descriptor limit", posix_spawn_file_actions_addclose(&actions, 1 << 30), EBADF);
    /* The check reads __count and expects 0 after the refused calls. */
    CHECK_INT("none of them added", actions.__count, 0);
    posix_spawn_file_actions_destroy(&actions);
}

/* Actions that name the numbers the next new descriptors would take work
   as on any others, and an exec failure after them is still reported. */
static void test_lowest_free_numbers(void)
{
    posix_spawn_file_actions_t actions;
    char *argv[] = { "sh", "-c", "echo moved >&4", 0 };
    pid_t pid;
    /* dup and close find the two lowest free numbers, a and b, which stay free afterwards. */
    int status = -1, i, a = dup(0), b = dup(0);
    close(a);
    close(b);
    posix_spawn_file_actions_init(&actions);
    /* Closing a and b, which are not open, is no failure. */
    for (i = 0; i < 2; i++)
        posix_spawn_file_actions_addclose(&actions, i ? b : a);
    /* a is then opened onto f and copied onto b and onto 4, so the script's write to 4 lands in f. */
    posix_spawn_file_actions_addopen(&actions, a, in_dir("f"), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, a, b);
    posix_spawn_file_actions_adddup2(&actions, a, 4);
    CHECK_INT("run", posix_spawn(&pid, "/bin/sh", &actions, 0, argv, environ), 0);
    waitpid(pid, &status, 0);
    CHECK_INT("status", status, 0);
    CHECK_STR("written", contents("f"), "moved\n");
    /* The same actions run again, and the missing program's ENOENT still comes back after them. */
    CHECK_INT("a failure after them", posix_spawn(&pid, "/nonexistent", &actions, 0, argv, environ), ENOENT);
    posix_spawn_file_actions_destroy(&actions);
}

static void test_directory_actions(void)
{
    posix_spawn_file_actions_t actions;
    int fd;
    /* sub is made inside dir; main removes it at the end, after the file made in it. */
    mkdir(in_dir("sub"), 0700);
    posix_spawn_file_actions_init(&actions);
    /* The shell starts in sub, so the relative name made ends up as sub/made in dir. */
    CHECK_INT("addchdir", posix_spawn_file_actions_addchdir_np(&actions, in_dir("sub")), 0);
    CHECK_INT("in the directory", run("echo here > made", &actions, 0, 0), 0);
    CHECK_STR("made there", contents("sub/made"), "here\n");
    posix_spawn_file_actions_destroy(&actions);

    /* A descriptor open on dir for addfchdir; it stays open in the parent until after the run. */
    fd = open(dir, O_RDONLY);
    posix_spawn_file_actions_init(&actions);
    CHECK_INT("addfchdir", posix_spawn_file_actions_addfchdir_np(&actions, fd), 0);
    CHECK_INT("by descriptor", run("echo there > made2", &actions, 0, 0), 0);
    CHECK_STR("made there too", contents("made2"), "there\n");
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
}

/* A set of the one signal sig. */
static sigset_t only(int sig)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    return set;
}

static void test_attribute_values(void)
{
    posix_spawnattr_t attr;
    /* What is set differs from what the receiving variables hold, so each getter must really
       write: 7 against 0, and SIGHUP against SIGINT. */
    struct sched_param param = { 7 }, got_param = { 0 };
    sigset_t set = only(SIGHUP), got = only(SIGINT);
    /* -1 markers show that the getters wrote the zero defaults. */
    short flags = -1;
    pid_t group = -1;
    int policy = -1;
    CHECK_INT("init", posix_spawnattr_init(&attr), 0);
    posix_spawnattr_getflags(&attr, &flags);
    posix_spawnattr_getpgroup(&attr, &group);
    CHECK("all clear", flags == 0 && group == 0);
    /* The refused flag value must leave the stored flags at 0. */
    CHECK_INT("an unknown flag", posix_spawnattr_setflags(&attr, 0x4000), EINVAL);
    posix_spawnattr_getflags(&attr, &flags);
    CHECK_INT("flags unchanged", flags, 0);
    CHECK_INT("setflags", posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETPGROUP), 0);
    posix_spawnattr_getflags(&attr, &flags);
    CHECK_INT("getflags", flags, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETPGROUP);
    /* The group is only stored and read back; no process is spawned with these attributes. */
    posix_spawnattr_setpgroup(&attr, 42);
    posix_spawnattr_getpgroup(&attr, &group);
    CHECK_INT("pgroup", group, 42);
    posix_spawnattr_setsigmask(&attr, &set);
    posix_spawnattr_getsigmask(&attr, &got);
    CHECK("sigmask", sigismember(&got, SIGHUP) && !sigismember(&got, SIGINT));
    got = only(SIGINT);
    posix_spawnattr_setsigdefault(&attr, &set);
    posix_spawnattr_getsigdefault(&attr, &got);
    CHECK("sigdefault", sigismember(&got, SIGHUP) && !sigismember(&got, SIGINT));
    posix_spawnattr_setschedpolicy(&attr, SCHED_RR);
    posix_spawnattr_getschedpolicy(&attr, &policy);
    CHECK_INT("schedpolicy", policy, SCHED_RR);
    posix_spawnattr_setschedparam(&attr, &param);
    posix_spawnattr_getschedparam(&attr, &got_param);
    CHECK_INT("schedparam", got_param.sched_priority, 7);
    CHECK_INT("destroy", posix_spawnattr_destroy(&attr), 0);
}

/* A signal's bit in the hex masks of the status file: signal 1 at bit 0. */
#define BIT(sig) (1ULL << ((sig) - 1))

/* The child's mask is the caller's unless the attributes set one; signals
   the caller ignores stay ignored unless the attributes name them. The
   caller's own mask is as it was afterwards. */
static void test_signals(void)
{
    posix_spawnattr_t attr;
    sigset_t usr2 = only(SIGUSR2), usr1 = only(SIGUSR1), mask;
    unsigned long long blocked, ignored;
    /* The caller blocks SIGUSR2 and ignores SIGUSR1 and SIGTERM; a shell spawned without
       attributes must show the same. */
    sigprocmask(SIG_BLOCK, &usr2, 0);
    signal(SIGUSR1, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
    blocked = proc_status("SigBlk:", 0);
    /* SIGINT is in the mask to show that an unblocked signal stays unblocked. */
    CHECK("the caller's mask", (blocked & (BIT(SIGUSR2) | BIT(SIGUSR1) | BIT(SIGINT))) == BIT(SIGUSR2));
    ignored = proc_status("SigIgn:", 0);
    CHECK("ignored stays ignored", (ignored & (BIT(SIGUSR1) | BIT(SIGTERM))) == (BIT(SIGUSR1) | BIT(SIGTERM)));

    posix_spawnattr_init(&attr);
    /* SETSIGMASK makes SIGUSR1 the only blocked signal; SETSIGDEF resets SIGUSR1 to its default,
       while SIGTERM, not named, stays ignored. */
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setsigmask(&attr, &usr1);
    posix_spawnattr_setsigdefault(&attr, &usr1);
    blocked = proc_status("SigBlk:", &attr);
    CHECK("the mask the attributes give", (blocked & (BIT(SIGUSR2) | BIT(SIGUSR1))) == BIT(SIGUSR1));
    ignored = proc_status("SigIgn:", &attr);
    CHECK("back to the default", (ignored & (BIT(SIGUSR1) | BIT(SIGTERM))) == BIT(SIGTERM));
    posix_spawnattr_destroy(&attr);

    /* A null new set only reads the current mask. */
    sigprocmask(SIG_SETMASK, 0, &mask);
    CHECK("the caller's mask after", sigismember(&mask, SIGUSR2) && !sigismember(&mask, SIGUSR1));
    /* signal returns the previous action, which must still be SIG_IGN, and resets SIGUSR1 to its
       default in the same call. */
    CHECK_INT("the caller's action after", (long)signal(SIGUSR1, SIG_DFL), (long)SIG_IGN);
    signal(SIGTERM, SIG_DFL);
    sigprocmask(SIG_UNBLOCK, &usr2, 0);
}

static void test_process_group_and_session(void)
{
    posix_spawnattr_t attr;
    pid_t pid = 0;
    long got;
    /* Without attributes, the shell is in this process's group. */
    CHECK_INT("the caller's group", proc_stat(2, 0, &pid), getpgrp());
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    /* SETPGROUP with group 0 makes the child the leader of a new group whose number is its own
       pid. */
    got = proc_stat(2, &attr, &pid);
    CHECK_INT("a group of its own", got, pid);
    posix_spawnattr_setpgroup(&attr, getpgrp());
    CHECK_INT("the group named", proc_stat(2, &attr, &pid), getpgrp());
    /* setflags replaces the flags, so only SETSID is on; the new session's number is the child's
       pid. */
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    got = proc_stat(3, &attr, &pid);
    CHECK_INT("a session of its own", got, pid);
    /* Field 1 is the parent, which must be this process, so the shell was not started through
       another process. */
    CHECK_INT("its parent is this process", proc_stat(1, &attr, &pid), getpid());
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    /* Joining group 1 is refused with EPERM, and the refusal comes back as the spawn's result. */
    posix_spawnattr_setpgroup(&attr, 1);
    CHECK_INT("a group it may not join", run("true", 0, &attr, 0), -1000 - EPERM);
    posix_spawnattr_destroy(&attr);
}

static void test_scheduling(void)
{
    posix_spawnattr_t attr;
    struct sched_param param = { 0 };
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSCHEDULER);
    /* SCHED_BATCH with priority 0 is accepted, so the script runs and gives its exit code. */
    posix_spawnattr_setschedpolicy(&attr, SCHED_BATCH);
    posix_spawnattr_setschedparam(&attr, &param);
    CHECK_INT("a policy", run("exit 3", 0, &attr, 0), 3 << 8);
    /* A policy number that does not exist makes the child's scheduler change fail with EINVAL. */
    posix_spawnattr_setschedpolicy(&attr, 12345);
    CHECK_INT("an unknown policy", run("true", 0, &attr, 0), -1000 - EINVAL);
    /* Now only the parameter is set, under the policy the child already has, and that policy does
       not accept priority 50. */
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSCHEDPARAM);
    param.sched_priority = 50;
    posix_spawnattr_setschedparam(&attr, &param);
    CHECK_INT("a priority the policy does not have", run("true", 0, &attr, 0), -1000 - EINVAL);
    posix_spawnattr_destroy(&attr);
}

/* Every file the tests create in dir, removed in main before the directory itself. */
static const char *const made[] = { "a", "b", "c", "d", "e", "f", "out", "made2", "sub/made" };

int main(void)
{
    unsigned int i;
    /* Without the directory no test can run, so the report is made at once. */
    if (!CHECK("a directory of the test's own", mkdtemp(dir) != 0))
        return check_done("spawn");
    test_status_and_environment();
    test_exec_errors();
    test_path_search();
    test_actions_in_order();
    test_dup2_to_itself();
    test_action_errors();
    test_lowest_free_numbers();
    test_directory_actions();
    test_attribute_values();
    test_signals();
    test_process_group_and_session();
    test_scheduling();
    /* sub/made is unlinked before rmdir of sub, which succeeds only when sub is empty. */
    for (i = 0; i < COUNT(made); i++)
        unlink(in_dir(made[i]));
    rmdir(in_dir("sub"));
    /* rmdir fails if any file the tests made is not in the list above. */
    CHECK_INT("nothing else left", rmdir(dir), 0);
    return check_done("spawn");
}
