/* regex_count_100: regexec of ((a{1,3}){1,3}){1,3}b against 100 a's. */
#define PATTERN "((a{1,3}){1,3}){1,3}b"
#define LENGTH 100
#include "regex_slow.h"
