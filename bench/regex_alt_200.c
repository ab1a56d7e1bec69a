/* regex_alt_200: regexec of (a|aa)*c against 200 a's. */
#define PATTERN "(a|aa)*c"
#define LENGTH 200
#include "regex_slow.h"
