// The speeds of a termios record: the output speed in CBAUD, the input
// speed in CIBAUD, where 0 means the same as the output.
#include <errno.h>
#include <termios.h>

namespace rt {
namespace {
constexpr unsigned input_shift = 16;
static_assert(CBAUD << input_shift == CIBAUD);

// A speed must be one of the B constants: B0..B38400 or B57600..B4000000.
bool valid_speed(speed_t speed)
{
    if (speed <= B38400 || (speed >= B57600 && speed <= B4000000))
        return true;
    errno = EINVAL;
    return false;
}
}
}

extern "C" speed_t cfgetospeed(const struct termios *t) { return t->c_cflag & CBAUD; }

extern "C" speed_t cfgetispeed(const struct termios *t)
{
    speed_t input = (t->c_cflag & CIBAUD) >> rt::input_shift;
    return input != B0 ? input : cfgetospeed(t);
}

extern "C" int cfsetospeed(struct termios *t, speed_t speed)
{
    if (!rt::valid_speed(speed))
        return -1;
    t->c_cflag = (t->c_cflag & ~CBAUD) | speed;
    return 0;
}

extern "C" int cfsetispeed(struct termios *t, speed_t speed)
{
    if (!rt::valid_speed(speed))
        return -1;
    t->c_cflag = (t->c_cflag & ~CIBAUD) | speed << rt::input_shift;
    return 0;
}

extern "C" int cfsetspeed(struct termios *t, speed_t speed)
{
    return cfsetospeed(t, speed) != 0 ? -1 : cfsetispeed(t, speed);
}
