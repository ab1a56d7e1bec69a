/* regex_star_400: regexec of (a*)*b against 400 a's. */
#define PATTERN "(a*)*b"
#define LENGTH 400
#include "regex_slow.h"
