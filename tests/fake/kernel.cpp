// The scripted stand-in kernel: records every call, answers scripted ones.
#include "fake.h"
#include "internal/base.h"

extern "C" {
constinit unsigned long fake_count = 0;
constinit fake_call fake_log[FAKE_LOG] = {};
}

namespace {
struct Answer {
    unsigned long nr;
    long raw;
    bool pending;
};
constexpr int answer_slots = 16;
constinit Answer answers[answer_slots] = {};
}

extern "C" void fake_reset(void)
{
    fake_count = 0;
    for (auto &a : answers)
        a.pending = false;
}

extern "C" void fake_answer(unsigned long nr, long raw)
{
    for (auto &a : answers)
        if (!a.pending) {
            a = {nr, raw, true};
            return;
        }
}

// regs: number, then the six argument words. Returns nonzero when the call
// was answered here, with the raw result stored in regs[0].
extern "C" [[gnu::used]] int fake_kernel(unsigned long *regs)
{
    if (fake_count < FAKE_LOG) {
        fake_call &c = fake_log[fake_count];
        c.nr = regs[0];
        for (int i = 0; i < 6; i++)
            c.arg[i] = regs[i + 1];
        if (regs[0] == nr_socketcall) {
            const unsigned long *array = reinterpret_cast<const unsigned long *>(regs[2]);
            for (int i = 0; i < 6; i++)
                c.sock[i] = array[i];
        }
    }
    fake_count++;
    for (auto &a : answers)
        if (a.pending && a.nr == regs[0]) {
            a.pending = false;
            regs[0] = static_cast<unsigned long>(a.raw);
            return 1;
        }
    return 0;
}
