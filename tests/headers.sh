# Every public header compiles alone, in C89, C99 and C++11, with
# -pedantic-errors, and all of them together in either order (those the
# build makes from the kernel's lists too).
. "$TOP/tests/lib.sh"
cd "$BUILD/include"
headers=$(find . -name '*.h' ! -path './bits/*' | sed 's|^\./||' | sort)
cd "$TMP"
for h in $headers; do
    printf '#include <%s>\n#include <%s>\ntypedef int not_empty;\n' "$h" "$h" > one.c
    check "$h as C89" $TERN_CC -std=c89 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only one.c
    check "$h as C99" $TERN_CC -std=c99 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only one.c
    cp one.c one.cc
    check "$h as C++11" $TERN_CC -x c++ -std=c++11 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only one.cc
done
# The names syslog.h defines when a program asks for them, the same ways.
printf '#define SYSLOG_NAMES\n#include <syslog.h>\n#include <syslog.h>\ntypedef int not_empty;\n' > names.c
check "syslog.h with SYSLOG_NAMES as C89" $TERN_CC -std=c89 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only names.c
check "syslog.h with SYSLOG_NAMES as C99" $TERN_CC -std=c99 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only names.c
cp names.c names.cc
check "syslog.h with SYSLOG_NAMES as C++11" $TERN_CC -x c++ -std=c++11 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only names.cc
: > all.c
for h in $headers; do printf '#include <%s>\n' "$h" >> all.c; done
check "all headers together" $TERN_CC -std=c99 -pedantic-errors -Wall -Werror -fsyntax-only all.c
sort -r all.c > all-reversed.c
check "all headers in reverse order" $TERN_CC -x c++ -std=c++11 -pedantic-errors -Wall -Werror -fsyntax-only all-reversed.c
# No host header leaks in: every file the compiler reads is tern's own.
$TERN_CC -M all.c > deps.txt 2>&1
check_nolog "only tern's headers are read" deps.txt '/usr/include'
check_done headers.sh
