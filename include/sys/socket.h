/* sys/socket.h: sockets, through the kernel's socket multiplexer. */
#ifndef _SYS_SOCKET_H
#define _SYS_SOCKET_H
#include <bits/abi.h>
#include <bits/cdecl.h>
#include <sys/uio.h>

/* The generic address header that calls take in place of a family's own record. The real length is
   passed beside it as a socklen_t, and sa_family tells how to read the bytes. */
struct sockaddr {
    sa_family_t sa_family;
    char sa_data[14];
};

/* The 126 bytes after the family exceed a sockaddr_un's 108-byte path, so a record of this type
   can receive a local address as well as an internet one. */
struct sockaddr_storage {
    sa_family_t ss_family;
    char __ss_data[126];
};

/* msg_name may be null when no address is wanted. msg_iov is an array of msg_iovlen buffers filled
   or drained in order. recvmsg reports conditions such as MSG_TRUNC and MSG_CTRUNC back in
   msg_flags. */
struct msghdr {
    void *msg_name;
    socklen_t msg_namelen;
    struct iovec *msg_iov;
    size_t msg_iovlen;
    void *msg_control;
    size_t msg_controllen;
    int msg_flags;
};

/* Each ancillary record starts with this header, and its payload begins at CMSG_DATA, after the
   header rounded up to the word size. */
struct cmsghdr {
    size_t cmsg_len;
    int cmsg_level;
    int cmsg_type;
};

struct linger {
    int l_onoff;
    int l_linger;
};

/* The credentials of a peer (SO_PEERCRED) or of a message (SCM_CREDENTIALS). */
struct ucred {
    pid_t pid;
    uid_t uid;
    gid_t gid;
};

/* Ancillary data: records of cmsg_len bytes (header included), each
   starting on a boundary of the word size, within msg_controllen bytes. */
#define CMSG_ALIGN(len) (((len) + sizeof(size_t) - 1) & ~(sizeof(size_t) - 1))
/* CMSG_LEN is the value for cmsg_len, and CMSG_SPACE is what the record occupies in the buffer.
   With a 4-byte size_t the header is 12 bytes: for a 5-byte payload CMSG_LEN gives 17 and
   CMSG_SPACE gives 8 + 12 = 20. */
#define CMSG_SPACE(len) (CMSG_ALIGN(len) + CMSG_ALIGN(sizeof(struct cmsghdr)))
#define CMSG_LEN(len) (CMSG_ALIGN(sizeof(struct cmsghdr)) + (len))
#define CMSG_DATA(cmsg) ((unsigned char *)(cmsg) + CMSG_ALIGN(sizeof(struct cmsghdr)))
/* This yields null when msg_controllen is too small for one header, as when it is 0 after a
   receive with no ancillary data. */
#define CMSG_FIRSTHDR(msg) \
    ((msg)->msg_controllen >= sizeof(struct cmsghdr) ? (struct cmsghdr *)(msg)->msg_control : (struct cmsghdr *)0)
/* The next record, or null when the current one's length is less than its
   header or runs past the buffer, or the next header would not lie wholly
   within it. */
#define __TERN_CMSG_LEFT(msg, cmsg) \
    ((size_t)((unsigned char *)(msg)->msg_control + (msg)->msg_controllen - (unsigned char *)(cmsg)))
/* The space left is counted from the current record. For example, with a 32-byte buffer and a
   first cmsg_len of 16, the check is 16 + 12 = 28 <= 32, so the next record is at offset 16. */
#define CMSG_NXTHDR(msg, cmsg) \
    ((cmsg)->cmsg_len < sizeof(struct cmsghdr) || (cmsg)->cmsg_len > __TERN_CMSG_LEFT(msg, cmsg) || \
     CMSG_ALIGN((cmsg)->cmsg_len) + sizeof(struct cmsghdr) > __TERN_CMSG_LEFT(msg, cmsg) \
     ? (struct cmsghdr *)0 : (struct cmsghdr *)((unsigned char *)(cmsg) + CMSG_ALIGN((cmsg)->cmsg_len)))
/* SCM_RIGHTS carries an array of int descriptors as its payload, and SCM_CREDENTIALS carries a
   struct ucred. */
#define SCM_RIGHTS 1
#define SCM_CREDENTIALS 2
#define SCM_TIMESTAMP SO_TIMESTAMP
#define SCM_TIMESTAMPNS SO_TIMESTAMPNS

/* Each PF_ name below has the same value as its AF_ counterpart, so the two can be used
   interchangeably. */
#define AF_UNSPEC 0
#define AF_UNIX 1
#define AF_LOCAL AF_UNIX
#define AF_INET 2
#define AF_INET6 10
#define AF_NETLINK 16
#define AF_PACKET 17
#define AF_BLUETOOTH 31
#define AF_ALG 38
#define AF_VSOCK 40
#define AF_MAX 46
#define PF_UNSPEC AF_UNSPEC
#define PF_UNIX AF_UNIX
#define PF_LOCAL AF_LOCAL
#define PF_INET AF_INET
#define PF_INET6 AF_INET6
#define PF_NETLINK AF_NETLINK
#define PF_PACKET AF_PACKET
#define PF_BLUETOOTH AF_BLUETOOTH
#define PF_ALG AF_ALG
#define PF_VSOCK AF_VSOCK
#define PF_MAX AF_MAX

#define SOCK_STREAM 1
#define SOCK_DGRAM 2
#define SOCK_RAW 3
#define SOCK_RDM 4
#define SOCK_SEQPACKET 5
/* SOCK_NONBLOCK and SOCK_CLOEXEC are ORed into the type argument of socket and socketpair,
   alongside one of the kinds above. */
#define SOCK_NONBLOCK 04000
#define SOCK_CLOEXEC 02000000
#define SOCK_DCCP 6
#define SOCK_PACKET 10

/* This is the level for the SO_ options. SO_LINGER takes a struct linger, and SO_PEERCRED fills a
   struct ucred. */
#define SOL_SOCKET 1
/* the other levels of options, by protocol */
#define SOL_IP 0
#define SOL_TCP 6
#define SOL_UDP 17
#define SOL_IPV6 41
#define SOL_ICMPV6 58
#define SOL_RAW 255
#define SOL_PACKET 263
#define SOL_NETLINK 270
#define SO_DEBUG 1
#define SO_REUSEADDR 2
#define SO_TYPE 3
#define SO_ERROR 4
#define SO_DONTROUTE 5
#define SO_BROADCAST 6
#define SO_SNDBUF 7
#define SO_RCVBUF 8
#define SO_KEEPALIVE 9
#define SO_OOBINLINE 10
#define SO_NO_CHECK 11
#define SO_PRIORITY 12
#define SO_LINGER 13
#define SO_BSDCOMPAT 14
#define SO_REUSEPORT 15
#define SO_PASSCRED 16
#define SO_PEERCRED 17
#define SO_RCVLOWAT 18
#define SO_SNDLOWAT 19
#define SO_RCVTIMEO 20          /* with this target's 32-bit struct timeval */
#define SO_SNDTIMEO 21
#define SO_BINDTODEVICE 25
#define SO_ATTACH_FILTER 26
#define SO_DETACH_FILTER 27
#define SO_PEERNAME 28
#define SO_TIMESTAMP 29
#define SO_ACCEPTCONN 30
#define SO_PEERSEC 31
#define SO_SNDBUFFORCE 32       /* SO_SNDBUF and SO_RCVBUF past the system's maximum, when privileged */
#define SO_RCVBUFFORCE 33
#define SO_PASSSEC 34
#define SO_TIMESTAMPNS 35
#define SO_MARK 36
#define SO_TIMESTAMPING 37
#define SO_PROTOCOL 38
#define SO_DOMAIN 39
#define SO_RXQ_OVFL 40
#define SO_PEEK_OFF 42
#define SO_BUSY_POLL 46
#define SO_INCOMING_CPU 49
#define SO_ATTACH_BPF 50
#define SO_DETACH_BPF SO_DETACH_FILTER
#define SO_COOKIE 57
#define SO_PEERGROUPS 59
#define SO_ZEROCOPY 60
#define SO_BINDTOIFINDEX 62

/* These are bits for the flags argument of the send and receive calls. MSG_TRUNC and MSG_CTRUNC
   also come back in msghdr.msg_flags. */
#define MSG_OOB 0x01
#define MSG_PEEK 0x02
#define MSG_DONTROUTE 0x04
#define MSG_CTRUNC 0x08
#define MSG_PROXY 0x10
#define MSG_TRUNC 0x20
#define MSG_DONTWAIT 0x40
#define MSG_EOR 0x80
#define MSG_WAITALL 0x100
#define MSG_FIN 0x200
#define MSG_SYN 0x400
#define MSG_CONFIRM 0x800
#define MSG_RST 0x1000
#define MSG_ERRQUEUE 0x2000
#define MSG_NOSIGNAL 0x4000
#define MSG_MORE 0x8000
#define MSG_WAITFORONE 0x10000
#define MSG_BATCH 0x40000
#define MSG_ZEROCOPY 0x4000000
#define MSG_FASTOPEN 0x20000000
/* MSG_CMSG_CLOEXEC sets close-on-exec on descriptors received through SCM_RIGHTS. */
#define MSG_CMSG_CLOEXEC 0x40000000

/* These are the values of shutdown's second argument, which closes the read side, the write side
   or both. */
#define SHUT_RD 0
#define SHUT_WR 1
#define SHUT_RDWR 2
#define SOMAXCONN 4096

__TERN_BEGIN
int socket(int, int, int);
int bind(int, const struct sockaddr *, socklen_t);
int connect(int, const struct sockaddr *, socklen_t);
int listen(int, int);
/* The socklen_t is read as the address buffer's size and written with the address's full length. A
   result larger than the size given means the address was cut short. */
int accept(int, struct sockaddr *__restrict, socklen_t *__restrict);
int getsockname(int, struct sockaddr *__restrict, socklen_t *__restrict);
int getpeername(int, struct sockaddr *__restrict, socklen_t *__restrict);
int socketpair(int, int, int, int [2]);
ssize_t sendto(int, const void *, size_t, int, const struct sockaddr *, socklen_t);
/* The address record and its length may be null when the sender is not wanted. */
ssize_t recvfrom(int, void *__restrict, size_t, int, struct sockaddr *__restrict, socklen_t *__restrict);
int shutdown(int, int);
int setsockopt(int, int, int, const void *, socklen_t);
int getsockopt(int, int, int, void *__restrict, socklen_t *__restrict);
ssize_t sendmsg(int, const struct msghdr *, int);
ssize_t recvmsg(int, struct msghdr *, int);

/* send and recv */
ssize_t send(int, const void *, size_t, int);
ssize_t recv(int, void *, size_t, int);

__TERN_END
#endif
