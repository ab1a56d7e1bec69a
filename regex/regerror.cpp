// regerror: the text of each result of regcomp and regexec.
#include <regex.h>
#include <string.h>

// The texts in the order of the codes, from 0; the last is for any other code.
static_assert(REG_NOMATCH == 1 && REG_BADPAT == 2 && REG_ECOLLATE == 3 && REG_ECTYPE == 4 && REG_EESCAPE == 5 &&
              REG_ESUBREG == 6 && REG_EBRACK == 7 && REG_EPAREN == 8 && REG_EBRACE == 9 && REG_BADBR == 10 &&
              REG_ERANGE == 11 && REG_ESPACE == 12 && REG_BADRPT == 13);
namespace {
constexpr char texts[] = "Success\0"
                         "No match\0"
                         "Invalid regular expression\0"
                         "Invalid collating element\0"
                         "Invalid character class name\0"
                         "Trailing backslash\0"
                         "Invalid back-reference\0"
                         "Unbalanced [ ]\0"
                         "Unbalanced ( )\0"
                         "Unbalanced { }\0"
                         "Invalid repetition count\0"
                         "Invalid range end\0"
                         "Out of memory or past a limit\0"
                         "Repetition operator without operand\0"
                         "Unknown error";
}

// The text is cut to fit the buffer; the result is the size the whole text
// needs with its terminator. The expression itself plays no part.
extern "C" size_t regerror(int errcode, const regex_t *, char *errbuf, size_t errbuf_size)
{
    const char *text = texts;
    for (unsigned code = static_cast<unsigned>(errcode) <= REG_BADRPT ? errcode : REG_BADRPT + 1; code != 0; code--)
        text += strlen(text) + 1;
    return strlcpy(errbuf, text, errbuf_size) + 1;
}
