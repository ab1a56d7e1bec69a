/* regex_alt_100: regexec of (a|aa)*c against 100 a's. */
#define PATTERN "(a|aa)*c"
#define LENGTH 100
#include "regex_slow.h"
