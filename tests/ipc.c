/* System V message queues, semaphore sets and shared memory segments, ftok,
   and shared memory objects. Each object is private to the test: the parent
   makes it, a child uses it, and the parent removes it whatever the child
   did, so that no run leaves one behind. */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

/* id holds the object just made. test_objects sets it before each check_in_child, and queue,
   semaphores and segment use it. */
static int id;
/* started is set first in main, so every kernel time stamp checked by recent must come after it. */
static time_t started;

/* The owner and mode of a new object, and the times set since the test
   began. */
static void check_perm(const char *what, const struct ipc_perm *perm, int mode)
{
    /* Only the permission bits are compared, since the mode field may carry other bits above 0777. */
    CHECK_INT(what, perm->mode & 0777, mode);
    CHECK(what, perm->uid == geteuid() && perm->cuid == geteuid() && perm->gid == getegid() &&
                    perm->cgid == getegid());
}

/* A time passes if it falls between the test's start and one second after now. */
static int recent(time_t t) { return t >= started && t <= time(0) + 1; }

/* The type comes first and the text after it, the layout msgsnd and msgrcv expect. The sizes
   passed to them count the text alone. */
struct message {
    long type;
    char text[16];
};

static void queue(void)
{
    struct message m = { 1, "first" }, got;
    struct msqid_ds ds;
    struct msginfo info;
    /* 6 bytes: "first" and its terminator. */
    CHECK_INT("send type 1", msgsnd(id, &m, 6, 0), 0);
    m.type = 2;
    strcpy(m.text, "second message");
    /* 15 bytes: the 14 characters of "second message" and its terminator. */
    CHECK_INT("send type 2", msgsnd(id, &m, 15, IPC_NOWAIT), 0);
    CHECK_INT("IPC_STAT", msgctl(id, IPC_STAT, &ds), 0);
    check_perm("queue", &ds.msg_perm, 0600);
    CHECK_INT("two messages", ds.msg_qnum, 2);
    CHECK_INT("the sender", ds.msg_lspid, getpid());
    CHECK_INT("no receiver yet", ds.msg_lrpid, 0);
    CHECK("sent just now", recent(ds.msg_stime) && recent(ds.msg_ctime) && ds.msg_rtime == 0);
    /* The queue now holds 6 + 15 = 21 bytes of text, so its limit must be at least that. */
    CHECK("a byte limit", ds.msg_qbytes >= 21);

    /* A 4-byte buffer is smaller than the 15-byte message of type 2. Without MSG_NOERROR the call
       fails and the message stays queued. */
    CHECK_INT("too long for the buffer", msgrcv(id, &got, 4, 2, 0), -1);
    CHECK_INT("E2BIG", errno, E2BIG);
    /* With MSG_NOERROR the message is cut to 6 bytes and taken off the queue, which is why only
       "first" is left afterwards. */
    CHECK_INT("cut short", msgrcv(id, &got, 6, 2, MSG_NOERROR), 6);
    CHECK("the one of type 2", got.type == 2 && memcmp(got.text, "second", 6) == 0);
    /* A type of 0 takes the oldest message remaining, whatever its type. */
    CHECK_INT("the first of any type", msgrcv(id, &got, sizeof got.text, 0, 0), 6);
    CHECK_STR("its text", got.text, "first");
    CHECK_INT("none left", msgrcv(id, &got, sizeof got.text, 0, IPC_NOWAIT), -1);
    CHECK_INT("ENOMSG", errno, ENOMSG);

    /* ds is still filled from IPC_STAT, so IPC_SET changes only the mode and writes back the other
       settable fields as they were. */
    ds.msg_perm.mode = 0640;
    CHECK_INT("IPC_SET", msgctl(id, IPC_SET, &ds), 0);
    CHECK_INT("IPC_STAT again", msgctl(id, IPC_STAT, &ds), 0);
    CHECK_INT("the mode set", ds.msg_perm.mode & 0777, 0640);
    CHECK("the receiver", ds.msg_lrpid == getpid() && ds.msg_qnum == 0 && recent(ds.msg_rtime));
    /* IPC_INFO fills a struct msginfo, which is passed through a cast to the msqid_ds pointer
       msgctl takes. */
    CHECK("IPC_INFO", msgctl(id, IPC_INFO, (struct msqid_ds *)&info) >= 0 && info.msgmax > 0 && info.msgmnb > 0);
}

/* The caller declares semun itself; semctl takes it as its fourth argument. */
union semun {
    int val;
    struct semid_ds *buf;
    unsigned short *array;
};

static void semaphores(void)
{
    unsigned short values[3] = { 1, 2, 3 }, got[3] = { 0, 0, 0 };
    /* take subtracts 2 from semaphore 1. too_many asks semaphore 0 for 9 without waiting. both
       adds 1 to semaphore 0 and subtracts 3 from semaphore 2 in a single atomic semop. */
    struct sembuf take = { 1, -2, 0 }, too_many = { 0, -9, IPC_NOWAIT }, both[2] = { { 0, 1, 0 }, { 2, -3, 0 } };
    /* The timeout is 10 ms. */
    struct timespec brief = { 0, 10000000 };
    struct semid_ds ds;
    struct seminfo info;
    union semun arg;
    arg.array = values;
    CHECK_INT("SETALL", semctl(id, 0, SETALL, arg), 0);
    arg.array = got;
    CHECK_INT("GETALL", semctl(id, 0, GETALL, arg), 0);
    CHECK("the values", got[0] == 1 && got[1] == 2 && got[2] == 3);
    CHECK_INT("GETVAL", semctl(id, 2, GETVAL), 3);
    arg.val = 5;
    CHECK_INT("SETVAL", semctl(id, 0, SETVAL, arg), 0);
    CHECK_INT("GETVAL after", semctl(id, 0, GETVAL), 5);

    /* Semaphore 1 goes from 2 to 0. */
    CHECK_INT("semop", semop(id, &take, 1), 0);
    CHECK_INT("taken", semctl(id, 1, GETVAL), 0);
    CHECK_INT("GETPID", semctl(id, 1, GETPID), getpid());
    /* Semaphore 0 is 5, so taking 9 would block, and IPC_NOWAIT turns that into EAGAIN. */
    CHECK_INT("would wait", semop(id, &too_many, 1), -1);
    CHECK_INT("EAGAIN", errno, EAGAIN);
    /* Semaphore 0 goes from 5 to 6 and semaphore 2 from 3 to 0, both or neither. */
    CHECK_INT("two at once", semop(id, both, 2), 0);
    CHECK("both done", semctl(id, 0, GETVAL) == 6 && semctl(id, 2, GETVAL) == 0);
    /* With IPC_NOWAIT cleared, semtimedop really waits its 10 ms before failing. */
    too_many.sem_flg = 0;
    CHECK_INT("a wait that times out", semtimedop(id, &too_many, 1, &brief), -1);
    CHECK_INT("EAGAIN at the limit", errno, EAGAIN);
    /* A tv_nsec of 1000000000 is outside 0 to 999999999, so the call is refused before any wait. */
    brief.tv_nsec = 1000000000;
    CHECK_INT("a limit out of range", semtimedop(id, &too_many, 1, &brief), -1);
    CHECK_INT("EINVAL", errno, EINVAL);
    /* After the timed wait returns, no process is counted as waiting for an increase or for zero. */
    CHECK_INT("nobody waits", semctl(id, 0, GETNCNT) + semctl(id, 0, GETZCNT), 0);

    /* arg.buf points at ds, so IPC_STAT fills the same structure that IPC_SET then reads. */
    arg.buf = &ds;
    CHECK_INT("IPC_STAT", semctl(id, 0, IPC_STAT, arg), 0);
    check_perm("set", &ds.sem_perm, 0600);
    CHECK_INT("three in the set", ds.sem_nsems, 3);
    CHECK("operated just now", recent(ds.sem_otime) && recent(ds.sem_ctime));
    ds.sem_perm.mode = 0604;
    CHECK_INT("IPC_SET", semctl(id, 0, IPC_SET, arg), 0);
    semctl(id, 0, IPC_STAT, arg);
    CHECK_INT("the mode set", ds.sem_perm.mode & 0777, 0604);
    arg.buf = (struct semid_ds *)&info;
    CHECK("IPC_INFO", semctl(id, 0, IPC_INFO, arg) >= 0 && info.semmsl > 0 && info.semopm > 0);
    /* The set has semaphores 0 to 2, so index 3 is out of range. */
    CHECK_INT("no such semaphore", semctl(id, 3, GETVAL), -1);
    CHECK_INT("EINVAL", errno, EINVAL);
}

static void segment(void)
{
    /* A null address lets the system choose where to attach the segment. */
    char *p = shmat(id, 0, 0), *q, *r;
    struct shmid_ds ds;
    struct shminfo info;
    CHECK("shmat", p != (char *)-1);
    if (p == (char *)-1)
        return;
    /* Offset 5000 lies inside the 8192-byte segment. */
    strcpy(p + 5000, "shared");
    /* A second attachment gets its own read-only address onto the same memory. */
    q = shmat(id, 0, SHM_RDONLY);
    CHECK("a second place", q != (char *)-1 && q != p);
    CHECK_STR("the same memory", q + 5000, "shared");
    CHECK_INT("IPC_STAT", shmctl(id, IPC_STAT, &ds), 0);
    check_perm("segment", &ds.shm_perm, 0600);
    CHECK_INT("its size", ds.shm_segsz, 8192);
    /* Both p and q are attached in this process, and the parent attaches none. */
    CHECK_INT("attached twice", ds.shm_nattch, 2);
    /* shm_cpid names the creator, which is the parent that called shmget, and shm_lpid names this
       child, the last to attach. */
    CHECK("made by the parent, attached here", ds.shm_cpid == getppid() && ds.shm_lpid == getpid() && recent(ds.shm_atime));
    CHECK_INT("shmdt", shmdt(q), 0);
    CHECK_INT("not attached there now", shmdt(q), -1);
    CHECK_INT("EINVAL", errno, EINVAL);

    /* An address one past a boundary is rounded down by SHM_RND, refused
       without it. */
    r = shmat(id, q + 1, 0);
    /* q + 1 is not SHMLBA-aligned, so it is refused without SHM_RND. */
    CHECK("unaligned refused", r == (char *)-1 && errno == EINVAL);
    r = shmat(id, q + 1, SHM_RND);
    /* SHM_RND rounds q + 1 down to q, which is free again since q was detached. */
    CHECK("rounded to SHMLBA", r == q);
    if (r != (char *)-1) {
        CHECK_STR("the same memory again", r + 5000, "shared");
        shmdt(r);
    }
    shmctl(id, IPC_STAT, &ds);
    /* With q and r detached, only p remains attached. */
    CHECK("detached", ds.shm_nattch == 1 && recent(ds.shm_dtime));
    CHECK("IPC_INFO", shmctl(id, IPC_INFO, (struct shmid_ds *)&info) >= 0 && info.shmmax >= 8192 && info.shmmni > 0);
    shmdt(p);
}

static void test_objects(void)
{
    struct message m = { 1, "x" };
    struct sembuf op = { 0, 1, 0 };

    /* IPC_PRIVATE always makes a new queue that no other key can reach. */
    id = msgget(IPC_PRIVATE, IPC_CREAT | 0600);
    CHECK("msgget", id >= 0);
    if (id >= 0) {
        /* Removal follows in the parent whatever the child's checks did, so no queue is left
           behind. */
        check_in_child("queue", queue);
        CHECK_INT("queue removed", msgctl(id, IPC_RMID, 0), 0);
        /* Either EINVAL or EIDRM is accepted for an identifier that has been removed. */
        CHECK("then gone", msgsnd(id, &m, 1, 0) == -1 && (errno == EINVAL || errno == EIDRM));
    }

    /* IPC_EXCL is redundant with IPC_PRIVATE, but it is harmless. The set holds the 3 semaphores
       that semaphores expects. */
    id = semget(IPC_PRIVATE, 3, IPC_CREAT | IPC_EXCL | 0600);
    CHECK("semget", id >= 0);
    if (id >= 0) {
        check_in_child("semaphores", semaphores);
        CHECK_INT("set removed", semctl(id, 0, IPC_RMID), 0);
        CHECK("then gone", semop(id, &op, 1) == -1 && (errno == EINVAL || errno == EIDRM));
    }

    /* The segment is 8192 bytes, the size segment checks with shm_segsz. */
    id = shmget(IPC_PRIVATE, 8192, IPC_CREAT | 0600);
    CHECK("shmget", id >= 0);
    if (id >= 0) {
        check_in_child("segment", segment);
        CHECK_INT("segment removed", shmctl(id, IPC_RMID, 0), 0);
        CHECK("then gone", shmat(id, 0, 0) == (void *)-1 && (errno == EINVAL || errno == EIDRM));
    }
    /* Without IPC_CREAT, a key with no queue gives ENOENT. */
    CHECK("no such key", msgget(0x7e5701, 0) == -1 && errno == ENOENT);
}

static void test_ftok(void)
{
    /* The array is static and writable because mkdtemp rewrites the XXXXXX in place. */
    static char dir[] = "ipc.XXXXXX";
    char file[32];
    struct stat st;
    key_t key;
    int fd;
    /* CHECK yields its condition, so a failed mkdtemp skips the rest of the test. */
    if (!CHECK("a directory", mkdtemp(dir) != 0))
        return;
    strcpy(file, dir);
    strcat(file, "/key");
    fd = open(file, O_WRONLY | O_CREAT, 0600);
    close(fd);
    stat(file, &st);
    key = ftok(file, 'A');
    /* The key is the project's low byte in bits 24 to 31, the device's low byte in bits 16 to 23,
       and the inode's low 16 bits below them. 'A' is 0x41, so the key has the form 0x41DDIIII. */
    CHECK_INT("project, device and inode",
              key, (key_t)((unsigned long)'A' << 24 | (unsigned long)(st.st_dev & 0xff) << 16 | (unsigned long)(st.st_ino & 0xffff)));
    CHECK_INT("the same key each time", ftok(file, 'A'), key);
    /* 'A' + 0x300 has the same low byte 0x41, so it gives the same key. */
    CHECK_INT("the project's low byte alone", ftok(file, 'A' + 0x300), key);
    CHECK("another project, another key", ftok(file, 'B') != key);
    /* The directory has its own inode, so the same project gives it a different key. */
    CHECK_INT("the directory's own", ftok(dir, 'A') != key, 1);
    unlink(file);
    /* Once the file is gone, stat fails and ftok returns -1. */
    CHECK_INT("no file", ftok(file, 'A'), -1);
    CHECK_INT("ENOENT", errno, ENOENT);
    rmdir(dir);
}

/* Names: one slash, first, then a name that fits. They are checked before
   /dev/shm is reached, so these hold where it does not exist. */
static void test_shm_names(void)
{
    /* Both shm_open and shm_unlink refuse every one of these names with EINVAL. */
    static const struct { const char *name; int error; } cases[] = {
        { "noslash", EINVAL },
        { "", EINVAL },
        { "/", EINVAL },
        { "/a/b", EINVAL },
        { "//a", EINVAL },
        { "/.", EINVAL },
        { "/..", EINVAL },
    };
    /* The buffer has room for the slash, NAME_MAX + 1 letters and the terminator. */
    char long_name[NAME_MAX + 3];
    unsigned int i;
    for (i = 0; i < COUNT(cases); i++) {
        CHECK_INT(cases[i].name, shm_open(cases[i].name, O_RDWR | O_CREAT, 0600), -1);
        CHECK_INT(cases[i].name, errno, cases[i].error);
        CHECK_INT(cases[i].name, shm_unlink(cases[i].name), -1);
        CHECK_INT(cases[i].name, errno, cases[i].error);
    }
    long_name[0] = '/';
    memset(long_name + 1, 'n', NAME_MAX + 1);
    /* After the slash the name is NAME_MAX + 1 characters, one too many. */
    long_name[NAME_MAX + 2] = 0;
    CHECK_INT("past NAME_MAX", shm_open(long_name, O_RDWR | O_CREAT, 0600), -1);
    CHECK_INT("ENAMETOOLONG", errno, ENAMETOOLONG);
    /* Cutting the name to NAME_MAX characters makes it acceptable. Without O_CREAT, the missing
       object then gives ENOENT. */
    long_name[NAME_MAX + 1] = 0;
    CHECK_INT("NAME_MAX fits", shm_open(long_name, O_RDWR, 0), -1);
    CHECK_INT("and is not there", errno, ENOENT);
}

/* An object is a memory file: two opens share it; it closes on exec and
   is never reached through a link. */
static void test_shm_objects(void)
{
    char name[32] = "/tern-ipc-", *p, *q;
    char link_path[48] = "/dev/shm/tern-ipc-link-";
    int fd, fd2;
    unsigned int n = strlen(name);
    pid_t pid = getpid();
    /* The pid's digits are written least significant first, so pid 123 gives "/tern-ipc-321". The
       name still differs for each pid. */
    do
        name[n++] = (char)('0' + pid % 10);
    while ((pid /= 10) != 0);
    name[n] = 0;
    fd = shm_open(name, O_RDWR | O_CREAT | O_EXCL, 0600);
    CHECK("shm_open", fd >= 0);
    if (fd < 0)
        return;
    /* F_GETFD must report exactly FD_CLOEXEC and no other flag. */
    CHECK_INT("close-on-exec", fcntl(fd, F_GETFD), FD_CLOEXEC);
    CHECK_INT("O_EXCL", shm_open(name, O_RDWR | O_CREAT | O_EXCL, 0600), -1);
    CHECK_INT("EEXIST", errno, EEXIST);
    /* The object is sized before it is mapped, since a new object starts with no length. */
    ftruncate(fd, 4096);
    fd2 = shm_open(name, O_RDONLY, 0);
    CHECK("opened again", fd2 >= 0);
    p = mmap(0, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    /* The second mapping comes from the read-only descriptor, so the text written through p must
       appear through q. */
    q = mmap(0, 4096, PROT_READ, MAP_SHARED, fd2, 0);
    if (CHECK("mapped", p != MAP_FAILED && q != MAP_FAILED)) {
        strcpy(p + 100, "between processes");
        CHECK_STR("one object", q + 100, "between processes");
        munmap(p, 4096);
        munmap(q, 4096);
    }
    close(fd2);
    close(fd);

    /* name + 10 skips "/tern-ipc-" and appends only the pid digits to the link's name. */
    strcat(link_path, name + 10);
    /* The target name + 1 is the object's name without its slash, relative to /dev/shm. link_path
       + 8 drops "/dev/shm", which leaves the link's name as shm_open sees it. */
    if (symlink(name + 1, link_path) == 0) {
        CHECK_INT("a link is not followed", shm_open(link_path + 8, O_RDWR, 0), -1);
        CHECK_INT("ELOOP", errno, ELOOP);
        /* shm_unlink removes the link itself, and the object stays until the next line removes it. */
        CHECK_INT("the link removed", shm_unlink(link_path + 8), 0);
    }
    CHECK_INT("shm_unlink", shm_unlink(name), 0);
    CHECK_INT("gone", shm_open(name, O_RDWR, 0), -1);
    CHECK_INT("ENOENT", errno, ENOENT);
    CHECK_INT("gone already", shm_unlink(name), -1);
    CHECK_INT("ENOENT again", errno, ENOENT);
}

int main(void)
{
    /* started must be set before any object is made so that recent can bound their time stamps. */
    started = time(0);
    test_objects();
    test_ftok();
    test_shm_names();
    /* A system with no /dev/shm has no shared memory objects to test. */
    if (access("/dev/shm", W_OK) == 0)
        test_shm_objects();
    return check_done("ipc");
}
