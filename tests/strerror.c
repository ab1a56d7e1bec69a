/* strerror and the message table: every table text byte for byte, generated
   texts for numbers without one, and the one shared buffer. */
#include <errno.h>
#include <string.h>
#include <tern.h>
#include "check.h"

/* Every number's text, null where a number has none. */
static const char *const texts[132] = {
        0,
        "Operation not permitted",
        "No such file or directory",
        "No such process",
        "Interrupted system call",
        "I/O error",
        "No such device or address",
        "Argument list too long",
        "Exec format error",
        "Bad file number",
        "No child processes",
        "Try again",
        "Out of memory",
        "Permission denied",
        "Bad address",
        "Block device required",
        "Device or resource busy",
        "File exists",
        "Cross-device link",
        "No such device",
        "Not a directory",
        "Is a directory",
        "Invalid argument",
        "File table overflow",
        "Too many open files",
        "Not a typewriter",
        "Text file busy",
        "File too large",
        "No space left on device",
        "Illegal seek",
        "Read-only file system",
        "Too many links",
        "Broken pipe",
        "Math argument out of domain of func",
        "Math result not representable",
        "Resource deadlock would occur",
        "File name too long",
        "No record locks available",
        "Function not implemented",
        "Directory not empty",
        "Too many symbolic links encountered",
        0,
        "No message of desired type",
        "Identifier removed",
        "Channel number out of range",
        "Level 2 not synchronized",
        "Level 3 halted",
        "Level 3 reset",
        "Link number out of range",
        "Protocol driver not attached",
        "No CSI structure available",
        "Level 2 halted",
        "Invalid exchange",
        "Invalid request descriptor",
        "Exchange full",
        "No anode",
        "Invalid request code",
        "Invalid slot",
        0,
        "Bad font file format",
        "Device not a stream",
        "No data available",
        "Timer expired",
        "Out of streams resources",
        "Machine is not on the network",
        "Package not installed",
        "Object is remote",
        "Link has been severed",
        "Advertise error",
        "Srmount error",
        "Communication error on send",
        "Protocol error",
        "Multihop attempted",
        "RFS specific error",
        "Not a data message",
        "Value too large for defined data type",
        "Name not unique on network",
        "File descriptor in bad state",
        "Remote address changed",
        "Can not access a needed shared library",
        "Accessing a corrupted shared library",
        ".lib section in a.out corrupted",
        "Attempting to link in too many shared libraries",
        "Cannot exec a shared library directly",
        "Illegal byte sequence",
        "Interrupted system call should be restarted",
        "Streams pipe error",
        "Too many users",
        "Socket operation on non-socket",
        "Destination address required",
        "Message too long",
        "Protocol wrong type for socket",
        "Protocol not available",
        "Protocol not supported",
        "Socket type not supported",
        "Operation not supported on transport endpoint",
        "Protocol family not supported",
        "Address family not supported by protocol",
        "Address already in use",
        "Cannot assign requested address",
        "Network is down",
        "Network is unreachable",
        "Network dropped connection because of reset",
        "Software caused connection abort",
        "Connection reset by peer",
        "No buffer space available",
        "Transport endpoint is already connected",
        "Transport endpoint is not connected",
        "Cannot send after transport endpoint shutdown",
        "Too many references: cannot splice",
        "Connection timed out",
        "Connection refused",
        "Host is down",
        "No route to host",
        "Operation already in progress",
        "Operation now in progress",
        "Stale NFS file handle",
        "Structure needs cleaning",
        "Not a XENIX named type file",
        "No XENIX semaphores available",
        "Is a named type file",
        "Remote I/O error",
        "Quota exceeded",
        "No medium found",
        "Wrong medium type",
        "Operation Canceled",
        "Required key not available",
        "Key has expired",
        "Key has been revoked",
        "Key was rejected by service",
        "Owner died",
        "State not recoverable",
};

int main(void)
{
    /* Numbers with no table text get "error N". N is the number printed as unsigned, so -1 becomes
       4294967295 and INT_MIN becomes 2147483648. 132 is one past the table. */
    static const struct { int number; const char *text; } generated[] = {
        { 0, "error 0" },
        { 41, "error 41" },
        { 58, "error 58" },
        { 132, "error 132" },
        { -1, "error 4294967295" },
        { -2147483647 - 1, "error 2147483648" },
    };
    unsigned int i;
    int differs = -1;
    char *first, *second;
    /* error_message_count must match the 132 entries here. */
    CHECK_INT("error_message_count", error_message_count, 132);
    /* strerror hands out the table's own text wherever there is one */
    for (i = 0; i < 132 && differs == -1; i++)
        if (!check_same(error_messages[i], texts[i]) || (texts[i] != 0 && strerror((int)i) != error_messages[i]))
            differs = (int)i;
    CHECK_INT("the first number whose text differs", differs, -1);
    CHECK_STR("2", strerror(2), "No such file or directory");
    CHECK_STR("131", strerror(131), "State not recoverable");
    for (i = 0; i < sizeof generated / sizeof generated[0]; i++)
        CHECK_STR(generated[i].text, strerror(generated[i].number), generated[i].text);

    /* Planted so the last check can show that strerror leaves errno alone. */
    errno = 7;
    first = strerror(1000);
    CHECK_STR("generated", first, "error 1000");
    /* A number with table text returns the table's pointer, so the generated text in the buffer is
       not touched. */
    CHECK("the table text is not the buffer", strerror(7) != first);
    CHECK_STR("the buffer is unchanged by a table text", first, "error 1000");
    /* Every generated text uses the same buffer, so this call overwrites what first points to; a
       caller must copy the text before the next generated call. */
    second = strerror(777);
    CHECK("the same buffer again", second == first);
    CHECK_STR("overwritten", first, "error 777");
    CHECK_INT("errno untouched", errno, 7);
    return check_done("strerror");
}
