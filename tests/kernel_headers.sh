# The names tern's headers share with the kernel's own headers have the
# kernel's values, and the records the kernel reads have its layout: each
# name and size is taken once through tern's headers alone and once through
# the kernel's alone, in two files of one client that compares them.
. "$TOP/tests/lib.sh"
inc=$BUILD/include
# names: every macro of these prefixes in the header, less those the kernel
# defines through types this target sets otherwise (the time records).
names() {
    sed -n -E "s/^#define ($2)[ (].*/\\1/p" "$inc/$1" | grep -Ev "^($3)\$"
}
{
    names sys/mount.h 'MS_[A-Z_]+|BLK[A-Z0-9]+' 'MS_NOUSER'
    names sys/ioctl.h '(TC|TIOC|FIO|SIOC|SIOG)[A-Z0-9_]*|N_[A-Z0-9_]+' 'TIOCGDEV|TIOCSIG|TIOCGPKT|TIOCGPTLCK|TIOCGEXCL|TIOCGPTN|TIOCSPTLCK|SIOCGSTAMP|SIOCGSTAMPNS'
    names sys/socket.h 'SO_[A-Z_]+' 'SO_RCVTIMEO|SO_SNDTIMEO|SO_TIMESTAMP|SO_TIMESTAMPNS|SO_TIMESTAMPING'
    names netinet/tcp.h 'TCP_[A-Z_0-9]+' ''
    names sys/inotify.h 'IN_[A-Z_]+' ''
    names sys/xattr.h 'XATTR_[A-Z]+' ''
    names sys/timex.h '(ADJ|STA|TIME|MOD)_[A-Z_]+' ''
    names net/if.h 'IFF_[A-Z]+|IFNAMSIZ|IFHWADDRLEN' ''
    # the persona's names are enumerators on both sides, as are MS_NOUSER's bits
    for n in UNAME26 ADDR_NO_RANDOMIZE FDPIC_FUNCPTRS MMAP_PAGE_ZERO ADDR_COMPAT_LAYOUT READ_IMPLIES_EXEC \
        ADDR_LIMIT_32BIT SHORT_INODE WHOLE_SECONDS STICKY_TIMEOUTS ADDR_LIMIT_3GB PER_LINUX PER_LINUX32 \
        PER_SVR4 PER_BSD PER_MASK PER_CLEAR_ON_SETID MS_NOUSER TIOCGPTN TIOCSPTLCK TIOCGDEV TIOCSIG TIOCGPKT \
        TIOCGPTLCK TIOCGEXCL; do
        echo "$n"
    done
} | sed 's/.*/V(&)/' > names.h
cat >> names.h <<'C'
V(sizeof(struct timex)) V(offsetof(struct timex, time)) V(offsetof(struct timex, tick))
V(offsetof(struct timex, shift)) V(offsetof(struct timex, tai))
V(sizeof(struct ifreq)) V(sizeof(struct ifmap)) V(offsetof(struct ifreq, ifr_ifru)) V(sizeof(struct ifconf))
V(offsetof(struct ifconf, ifc_ifcu)) V(sizeof(struct inotify_event)) V(offsetof(struct inotify_event, len))
V(sizeof(struct sockaddr_un)) V(offsetof(struct sockaddr_un, sun_path))
C
cat > ours.c <<'C'
#include <net/if.h>
#include <netinet/tcp.h>
#include <stddef.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/personality.h>
#include <sys/socket.h>
#include <sys/timex.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
extern const unsigned long kernel[];
#define V(x) (unsigned long)(x),
static const unsigned long ours[] = {
#include "names.h"
};
#undef V
#define V(x) #x,
static const char *const name[] = {
#include "names.h"
};
int main(void)
{
    unsigned int i, wrong = 0;
    for (i = 0; i < sizeof ours / sizeof ours[0]; i++)
        if (ours[i] != kernel[i]) {
            write(1, name[i], __builtin_strlen(name[i]));
            write(1, "\n", 1);
            wrong++;
        }
    return wrong != 0;
}
C
cat > kernel.c <<'C'
#include <linux/fs.h>
#include <linux/mount.h>
#include <linux/sockios.h>
#include <asm/ioctls.h>
#include <asm/termios.h>
#include <linux/tty.h>
#include <asm/socket.h>
#include <linux/tcp.h>
#include <linux/inotify.h>
#include <linux/xattr.h>
#include <linux/timex.h>
#include <linux/personality.h>
#include <linux/if.h>
#include <linux/un.h>
#define offsetof(t, m) __builtin_offsetof(t, m)
#define V(x) (unsigned long)(x),
const unsigned long kernel[] = {
#include "names.h"
};
C
check "ours and the kernel's, side by side" $TERN_CC -O2 -w -o "$TMP/names" ours.c kernel.c
"$TERN_RUN" "$TMP/names" > names.out
check_eq "every name has the kernel's value, every record its size and layout" "$?:$(cat names.out)" "0:"
check_done kernel_headers.sh
