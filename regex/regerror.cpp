// regerror: the text of each result of regcomp and regexec.
#include <regex.h>
#include <string.h>

namespace {
const char *text_of(int code)
{
    switch (code) {
    case 0: return "Success";
    case REG_NOMATCH: return "No match";
    case REG_BADPAT: return "Invalid regular expression";
    case REG_ECOLLATE: return "Invalid collating element";
    case REG_ECTYPE: return "Invalid character class name";
    case REG_EESCAPE: return "Trailing backslash";
    case REG_ESUBREG: return "Invalid back-reference";
    case REG_EBRACK: return "Unbalanced [ ]";
    case REG_EPAREN: return "Unbalanced ( )";
    case REG_EBRACE: return "Unbalanced { }";
    case REG_BADBR: return "Invalid repetition count";
    case REG_ERANGE: return "Invalid range end";
    case REG_ESPACE: return "Out of memory or past a limit";
    case REG_BADRPT: return "Repetition operator without operand";
    default: return "Unknown error";
    }
}
}

// The text is cut to fit the buffer; the result is the size the whole text
// needs with its terminator. The expression itself plays no part.
extern "C" size_t regerror(int errcode, const regex_t *, char *errbuf, size_t errbuf_size)
{
    return strlcpy(errbuf, text_of(errcode), errbuf_size) + 1;
}
