/* The priority and facility names a program gets from <syslog.h> when it
   defines SYSLOG_NAMES: every name with its value, each list ended by a null
   name and -1, and the macros that take priorities apart. */
#define SYSLOG_NAMES
#include <syslog.h>
#include <string.h>
#include "check.h"

static const struct { const char *name; int value; } priorities[] = {
    { "alert", 1 }, { "crit", 2 }, { "debug", 7 }, { "emerg", 0 }, { "err", 3 }, { "error", 3 },
    { "info", 6 }, { "none", 0x10 }, { "notice", 5 }, { "panic", 0 }, { "warn", 4 }, { "warning", 4 },
};
static const struct { const char *name; int value; } facilities[] = {
    { "auth", 4 << 3 }, { "authpriv", 10 << 3 }, { "cron", 9 << 3 }, { "daemon", 3 << 3 },
    { "ftp", 11 << 3 }, { "kern", 0 }, { "lpr", 6 << 3 }, { "mail", 2 << 3 }, { "mark", 24 << 3 },
    { "news", 7 << 3 }, { "security", 4 << 3 }, { "syslog", 5 << 3 }, { "user", 1 << 3 },
    { "uucp", 8 << 3 }, { "local0", 16 << 3 }, { "local1", 17 << 3 }, { "local2", 18 << 3 },
    { "local3", 19 << 3 }, { "local4", 20 << 3 }, { "local5", 21 << 3 }, { "local6", 22 << 3 },
    { "local7", 23 << 3 },
};

/* The value of name in list, or -2 when it is not there; *length counts
   the entries before the terminator, which must hold -1. */
static int lookup(CODE *list, const char *name, unsigned int *length)
{
    int value = -2;
    unsigned int n = 0;
    for (; list[n].c_name; n++)
        if (strcmp(list[n].c_name, name) == 0)
            value = list[n].c_val;
    *length = list[n].c_val == -1 ? n : 1000;
    return value;
}

int main(void)
{
    unsigned int i, length;
    for (i = 0; i < COUNT(priorities); i++)
        CHECK_INT(priorities[i].name, lookup(prioritynames, priorities[i].name, &length), priorities[i].value);
    CHECK_INT("priority names, then a null name and -1", length, COUNT(priorities));
    for (i = 0; i < COUNT(facilities); i++)
        CHECK_INT(facilities[i].name, lookup(facilitynames, facilities[i].name, &length), facilities[i].value);
    CHECK_INT("facility names, then a null name and -1", length, COUNT(facilities));
    CHECK_INT("no priority named fatal", lookup(prioritynames, "fatal", &length), -2);

    CHECK_INT("INTERNAL_NOPRI", INTERNAL_NOPRI, 0x10);
    CHECK_INT("INTERNAL_MARK is the facility after the last", INTERNAL_MARK, LOG_NFACILITIES << 3);
    CHECK_INT("LOG_MAKEPRI", LOG_MAKEPRI(LOG_LOCAL3, LOG_NOTICE), (19 << 3) | 5);
    CHECK_INT("LOG_PRI", LOG_PRI(LOG_LOCAL3 | LOG_NOTICE), LOG_NOTICE);
    CHECK_INT("LOG_FAC", LOG_FAC(LOG_LOCAL3 | LOG_NOTICE), 19);
    CHECK_INT("LOG_FACMASK", LOG_FACMASK & (LOG_LOCAL7 | LOG_DEBUG), LOG_LOCAL7);
    CHECK_INT("LOG_PRIMASK", LOG_PRIMASK & (LOG_LOCAL7 | LOG_DEBUG), LOG_DEBUG);
    CHECK_INT("LOG_MASK", LOG_MASK(LOG_ERR), 1 << 3);
    CHECK_INT("LOG_UPTO", LOG_UPTO(LOG_ERR), 0x0f);
    return check_done("syslog_names");
}
