/* Kernel calls by number (syscall, <sys/syscall.h>), device numbers
   (<sys/sysmacros.h>), and the kernel's own headers beside the library's:
   <linux/fs.h> with <sys/ioctl.h> and the request encoding. */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <linux/fs.h>
#include <asm/unistd.h>
#include "check.h"

/* Makes kernel calls through syscall() by number and compares the results with the library
   wrappers and with the kernel's __NR_ constants. */
static void by_number(void)
{
    char page[8192], got[8];
    int fd;
    long r;
    CHECK_INT("syscall(SYS_getpid)", syscall(SYS_getpid), getpid());
    /* The library's SYS_ names must equal the kernel's __NR_ names. All three pairs are compared
       in a single sum. */
    CHECK_INT("the kernel's own numbers", SYS_getpid + SYS_exit + SYS_pread64, __NR_getpid + __NR_exit + __NR_pread64);
    errno = 0;
    /* syscall() itself turns a kernel error into -1 with errno set; it does not return the
       negative code. */
    CHECK_INT("a failure is -1", syscall(SYS_close, -1), -1);
    CHECK_INT("with errno", errno, EBADF);
    /* five and six argument words reach the kernel in order: a 64-bit offset
       in two words, and a mapping's page offset in the sixth */
    memset(page, 'A', 4096);
    memset(page + 4096, 'B', 4096);
    /* The second page begins with "second" at byte 4096, so a read or map at that offset can be
       recognised. */
    memcpy(page + 4096, "second", 6);
    fd = open("syscall-pages", O_RDWR | O_CREAT | O_TRUNC, 0600);
    CHECK_INT("a file of two pages", write(fd, page, sizeof page), sizeof page);
    /* Five arguments: the 64-bit offset 4096 is passed as two words, 4096 and then 0. */
    CHECK_INT("pread64 by number", syscall(SYS_pread64, fd, got, 6, 4096, 0), 6);
    CHECK("reads at the offset", memcmp(got, "second", 6) == 0);
    /* The sixth argument is counted in pages, so 1 maps the file from byte 4096 onward. */
    r = syscall(SYS_mmap2, 0, 4096, PROT_READ, MAP_PRIVATE, fd, 1);
    CHECK("mmap2 by number", r != -1 && memcmp((const char *)r, "second", 6) == 0);
    close(fd);
}

static void devices(void)
{
    /* In each expected value, the minor's low byte occupies bits 0-7 and the major sits from bit
       8. For 259 and 0x12345: 0x45, plus 0x103 << 8, plus 0x123 << 20 gives 0x12310345. */
    static const struct { unsigned int major, minor; unsigned long long dev; } cases[] = {
        {1, 3, 0x103},
        {8, 17, 0x811},
        {0xfff, 0xff, 0xfffff},
        {0x1000, 0x100, 0x100000100000ULL},
        {0xfffff000u, 0xffffff00u, 0xfffffffffff00000ULL},
        {259, 0x12345, 0x12310345},
    };
    struct stat st;
    unsigned i;
    for (i = 0; i < COUNT(cases); i++) {
        dev_t d = makedev(cases[i].major, cases[i].minor);
        CHECK_INT("makedev", d, cases[i].dev);
        CHECK_INT("major", major(d), cases[i].major);
        CHECK_INT("minor", minor(d), cases[i].minor);
    }
    CHECK("stat /dev/null", stat("/dev/null", &st) == 0);
    /* /dev/null is device 1, 3. */
    CHECK_INT("its major", major(st.st_rdev), 1);
    CHECK_INT("its minor", minor(st.st_rdev), 3);
}

static void requests(void)
{
    unsigned long long size = 12345;
    int fd;
    /* The read direction is 0x80000000, the size 4 sits at bit 16, the type 0x12 at bit 8, and the
       number 0x72 (114) in the low byte. */
    CHECK_INT("BLKGETSIZE64", BLKGETSIZE64, 0x80041272u);
    CHECK_INT("_IOR", _IOR('T', 0x30, unsigned int), TIOCGPTN);
    CHECK_INT("_IOW", _IOW('T', 0x31, int), TIOCSPTLCK);
    CHECK_INT("_IO", _IO(0x12, 95), BLKRRPART);
    /* The read and write bits give 0xc0000000, a size of 300 is 0x12c, 'X' is 0x58, and the number
       is 1. */
    CHECK_INT("_IOWR", _IOWR('X', 1, char[300]), 0xc12c5801u);
    CHECK_INT("_IOC_DIR", _IOC_DIR(BLKGETSIZE64), _IOC_READ);
    CHECK_INT("_IOC_TYPE", _IOC_TYPE(BLKGETSIZE64), 0x12);
    CHECK_INT("_IOC_NR", _IOC_NR(BLKGETSIZE64), 114);
    CHECK_INT("_IOC_SIZE", _IOC_SIZE(BLKGETSIZE64), sizeof(size_t));
    /* a block device's request on a plain file: the kernel refuses it */
    fd = open("syscall-plain", O_RDWR | O_CREAT | O_TRUNC, 0600);
    errno = 0;
    /* size starts at 12345 so the next check can see that a refused request wrote nothing. */
    CHECK_INT("BLKGETSIZE64 of a plain file", ioctl(fd, BLKGETSIZE64, &size), -1);
    CHECK_INT("is not for it", errno, ENOTTY);
    CHECK_INT("and writes nothing", size, 12345);
    close(fd);
}

int main(void)
{
    by_number();
    devices();
    requests();
    return check_done("syscall");
}
