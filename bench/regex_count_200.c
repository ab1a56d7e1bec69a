/* regex_count_200: regexec of ((a{1,3}){1,3}){1,3}b against 200 a's. */
#define PATTERN "((a{1,3}){1,3}){1,3}b"
#define LENGTH 200
#include "regex_slow.h"
