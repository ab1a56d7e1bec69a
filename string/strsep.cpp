// strsep: splits off the next token; adjacent delimiters give empty tokens.
#include <string.h>
#include "string/internal.h"

extern "C" char *strsep(char **p, const char *delims)
{
    char *token = *p;
    if (token == nullptr)
        return nullptr;
    char *end = strpbrk(token, delims);
    if (end != nullptr) {
        *end = 0;
        *p = end + 1;
    } else {
        *p = nullptr;
    }
    return token;
}
