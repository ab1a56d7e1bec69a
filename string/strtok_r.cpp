// strtok_r: the tokens of s between runs of delimiters, the place to go on
// from kept by the caller. Delimiters before and between tokens are skipped,
// so no token is empty.
#include <string.h>
#include "string/internal.h"

// The saved place always points into the string, at its terminator once
// it is used up (callers read the rest of the text there); a null one gives
// no token.
extern "C" char *strtok_r(char *__restrict s, const char *__restrict delims, char **__restrict saved)
{
    if (s == nullptr && (s = *saved) == nullptr)
        return nullptr;
    s += rt::str_span(s, delims, 0);
    char *end = s + rt::str_span(s, delims, 1);
    *saved = end + (*end != 0);
    if (*end != 0)
        *end = 0;
    return *s != 0 ? s : nullptr;
}
