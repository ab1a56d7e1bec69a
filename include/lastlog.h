/* lastlog.h: the record of each user's last login (struct lastlog, in
   <utmp.h>). */
#ifndef _LASTLOG_H
#define _LASTLOG_H
#include <utmp.h>
#endif
