// A description of each signal number, for clients; null where there is none.
#include <tern.h>
#include <signal.h>

namespace {
// Evaluated at compile time to fill signal_names: every number without a case, whether unused or
// above SIGSYS, yields null rather than a string.
constexpr const char *describe(int sig)
{
    switch (sig) {
    case SIGHUP: return "Hangup";
    case SIGINT: return "Interrupt";
    case SIGQUIT: return "Quit";
    case SIGILL: return "Illegal instruction";
    case SIGABRT: return "Aborted";
    case SIGBUS: return "Bus error";
    case SIGFPE: return "Floating point exception";
    case SIGKILL: return "Killed";
    case SIGUSR1: return "User signal 1";
    case SIGSEGV: return "Segment violation";
    case SIGUSR2: return "User signal 2";
    case SIGPIPE: return "Broken pipe";
    case SIGALRM: return "Alarm clock";
    case SIGTERM: return "Terminated";
    case SIGSTKFLT: return "Stack fault";
    case SIGCHLD: return "Child exited";
    case SIGSTOP: return "Stopped (signal)";
    case SIGTSTP: return "Stopped";
    case SIGTTIN: return "Stopped (tty input)";
    case SIGTTOU: return "Stopped (tty output)";
    case SIGURG: return "Urgent I/O condition";
    case SIGXCPU: return "CPU time limit exceeded";
    case SIGXFSZ: return "File size limit exceeded";
    case SIGVTALRM: return "Virtual timer expired";
    case SIGPROF: return "Profiling timer expired";
    case SIGWINCH: return "Window size changed";
    case SIGIO: return "I/O possible";
    case SIGPWR: return "Power failure";
    case SIGSYS: return "Bad system call";
    default: return nullptr;    // 0, SIGTRAP and SIGCONT have none
    }
}
}

// Four consecutive signal numbers starting at b, so S4(28) gives describe(28) through
// describe(31), and the eight uses fill indices 0 to 31 in order.
#define S4(b) describe(b), describe(b + 1), describe(b + 2), describe(b + 3)
// The index is the signal number itself, so strsignal reads signal_names[n] directly once n is
// below 32 and falls back when the entry is null.
extern "C" constexpr const char *const signal_names[32] = {
    S4(0), S4(4), S4(8), S4(12), S4(16), S4(20), S4(24), S4(28),
};
#undef S4
// Checked at compile time: signals that exist but lack a description still leave null entries,
// which strsignal turns into its numbered text.
static_assert(signal_names[SIGTRAP] == nullptr && signal_names[SIGCONT] == nullptr);
