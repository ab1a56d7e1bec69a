// siglongjmp: the mask saved in word 6, then an ordinary longjmp.
#include <setjmp.h>
#include <signal.h>
#include "signal/internal.h"
#include "signal/jmp_buf.h"

static_assert(sizeof(jmp_buf) == 6 * 4 && sizeof(sigjmp_buf) == 7 * 4);
static_assert(JB_MASK == 6 * 4 && JB_EIP == 5 * 4);

extern "C" void siglongjmp(sigjmp_buf env, int val)
{
    sigprocmask(SIG_SETMASK, reinterpret_cast<const sigset_t *>(&env[JB_MASK / 4]), nullptr);
    longjmp(env, val);
}
