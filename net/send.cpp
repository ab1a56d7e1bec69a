// send, recv: sendto and recvfrom without an address.
#include <sys/socket.h>

extern "C" ssize_t send(int sd, const void *buf, size_t len, int flags) { return sendto(sd, buf, len, flags, nullptr, 0); }
extern "C" ssize_t recv(int sd, void *buf, size_t len, int flags) { return recvfrom(sd, buf, len, flags, nullptr, nullptr); }
