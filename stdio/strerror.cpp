// strerror: the table's text, or "error N" built in a shared buffer.
#include <string.h>
#include <tern.h>

namespace rt {
// The prefix is written once, at load; only the digits after it change.
constinit char strerror_buffer[32] = "error ";
}

extern "C" char *strerror(int number)
{
    unsigned int n = static_cast<unsigned int>(number);
    if (n < error_message_count && error_messages[n] != nullptr)
        return const_cast<char *>(error_messages[n]);
    // Digits least significant first into a scratch area, then into place.
    char scratch[11];
    char *p = scratch + sizeof scratch;
    *--p = 0;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    memcpy(rt::strerror_buffer + 6, p, scratch + sizeof scratch - p);
    return rt::strerror_buffer;
}
