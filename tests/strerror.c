/* strerror and the message table: table texts, generated texts for numbers
   without one, and the one shared buffer. */
#include <errno.h>
#include <string.h>
#include <tern.h>
#include "check.h"

int main(void)
{
    static const struct { int number; const char *text; } cases[] = {
        { 1, "Operation not permitted" },
        { 2, "No such file or directory" },
        { 25, "Not a typewriter" },
        { 81, ".lib section in a.out corrupted" },
        { 125, "Operation Canceled" },
        { 131, "State not recoverable" },
        { 0, "error 0" },
        { 41, "error 41" },
        { 58, "error 58" },
        { 132, "error 132" },
        { -1, "error 4294967295" },
        { -2147483647 - 1, "error 2147483648" },
    };
    unsigned int i, texts = 0;
    char *first, *second;
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++)
        CHECK_STR(cases[i].text, strerror(cases[i].number), cases[i].text);
    CHECK_INT("error_message_count", error_message_count, 132);
    for (i = 0; i < error_message_count; i++)
        texts += error_messages[i] != 0;
    CHECK_INT("texts in the table", texts, 129);
    CHECK("no text for 0, 41, 58", !error_messages[0] && !error_messages[41] && !error_messages[58]);
    CHECK("strerror returns the table's own text", strerror(EINVAL) == error_messages[EINVAL]);

    errno = 7;
    first = strerror(1000);
    CHECK_STR("generated", first, "error 1000");
    CHECK("the table text is not the buffer", strerror(7) != first);
    CHECK_STR("the buffer is unchanged by a table text", first, "error 1000");
    second = strerror(777);
    CHECK("the same buffer again", second == first);
    CHECK_STR("overwritten", first, "error 777");
    CHECK_INT("errno untouched", errno, 7);
    return check_done("strerror");
}
