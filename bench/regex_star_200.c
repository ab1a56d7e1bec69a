/* regex_star_200: regexec of (a*)*b against 200 a's. */
#define PATTERN "(a*)*b"
#define LENGTH 200
#include "regex_slow.h"
