// reboot: the kernel acts only on a call that carries both magic numbers.
#include <sys/reboot.h>
#include <tern.h>

namespace {
constexpr unsigned int reboot_magic1 = 0xfee1dead;
constexpr unsigned int reboot_magic2 = 0x28121969;
}

extern "C" int reboot(int cmd)
{
    return raw_reboot(static_cast<int>(reboot_magic1), static_cast<int>(reboot_magic2), cmd, nullptr);
}
